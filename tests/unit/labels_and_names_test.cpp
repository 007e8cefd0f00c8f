// The answer a key names by label or number, and the names of the files written beside the
// test file.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "control/output_names.hpp"
#include "control/output_plan.hpp"
#include "layouts/labels.hpp"

namespace {

struct NamedCase {
    const char* given;
    std::size_t count;
    std::optional<std::size_t> choice;  // as named_choice reads it: an index from 0
    std::optional<std::size_t> match;   // as named_match reads it
};

TEST(NamedAnswer, ByLabelInEitherCaseOrByNumber) {
    const NamedCase cases[] = {
        {"A", 3, 0, 0},
        {"c", 3, 2, 2},
        {"  b  ", 3, 1, 1},
        {"2", 3, 1, 1},
        {" 3 ", 3, 2, 2},
        {"03", 3, 2, 2},
        {"4", 3, std::nullopt, std::nullopt},  // past the last answer
        {"0", 3, std::nullopt, std::nullopt},
        {"D", 3, std::nullopt, std::nullopt},  // the label of no answer of these
        {"ab", 6, 5, std::nullopt},            // choice labels: A to E, then AB; matching: A to G
        {"F", 6, std::nullopt, 5},
        {"AG", 13, std::nullopt, 12},
        {"other", 11, 10, std::nullopt},            // the one answer so labelled
        {"other", 12, std::nullopt, std::nullopt},  // labels that repeat name nothing
        {"12", 12, 11, 11},
        {"OTHER", 14, std::nullopt, 13},
        {"OTHER", 15, std::nullopt, std::nullopt},
        {"A.", 3, std::nullopt, std::nullopt},
        {"A B", 3, std::nullopt, std::nullopt},
        {"-1", 3, std::nullopt, std::nullopt},
        {"99999999999999999999999", 3, std::nullopt, std::nullopt},
        {"   ", 3, std::nullopt, std::nullopt},
        {"\tA", 3, std::nullopt, std::nullopt},
    };
    for (const NamedCase& c : cases) {
        SCOPED_TRACE(std::string("'") + c.given + "' of " + std::to_string(c.count));
        EXPECT_EQ(layouts::named_choice(c.given, c.count), c.choice);
        EXPECT_EQ(layouts::named_match(c.given, c.count), c.match);
    }
}

TEST(OutputNames, TakeTheTagBeforeTheExtension) {
    struct Case {
        const char* test_file;
        const char* tag;
        const char* beside;
        const char* extension;  // with "html"
    };
    const Case cases[] = {
        {"bio.txt", "key", "bio-key.txt", "bio.html"},
        {"a.b.txt", "key", "a.b-key.txt", "a.b.html"},
        {"quiz", "key", "quiz-key", "quiz.html"},
        {".quiz", "key", ".quiz-key", ".quiz.html"},
        {"quiz.", "key", "quiz.-key", "quiz..html"},
        {"sub.d/paper", "key", "sub.d/paper-key", "sub.d/paper.html"},
        {"sub.d/.paper", "A", "sub.d/.paper-A", "sub.d/.paper.html"},
        {"sub/bio.doc", "A-key", "sub/bio-A-key.doc", "sub/bio.html"},
        {"bio.txt", "A", "bio-A.txt", "bio.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.test_file);
        EXPECT_EQ(control::name_beside(c.test_file, c.tag), c.beside);
        EXPECT_EQ(control::name_with_extension(c.test_file, "html"), c.extension);
    }
}

// Every name is made from the test file's own, once: a name ending in a full stop has no
// extension, and the names made from it keep that stop where it is.
TEST(OutputPlan, NamesEveryFileFromTheTestFilesNameInTheOrderWritten) {
    control::Settings settings;
    settings.key = true;
    settings.html = true;
    settings.gift = true;
    settings.moodle_xml = true;
    settings.versions = control::Settings::Versions{2, paper::Shuffle::all, 1};
    struct Case {
        const char* test_file;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"bio.txt",
         {"bio-key.txt", "bio.html", "bio-key.html", "bio-A.txt", "bio-A-key.txt", "bio-A.html", "bio-A-key.html",
          "bio-B.txt", "bio-B-key.txt", "bio-B.html", "bio-B-key.html", "bio.gift", "bio.xml"}},
        {"d.x/quiz.",
         {"d.x/quiz.-key", "d.x/quiz..html", "d.x/quiz.-key.html", "d.x/quiz.-A", "d.x/quiz.-A-key", "d.x/quiz.-A.html",
          "d.x/quiz.-A-key.html", "d.x/quiz.-B", "d.x/quiz.-B-key", "d.x/quiz.-B.html", "d.x/quiz.-B-key.html",
          "d.x/quiz..gift", "d.x/quiz..xml"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.test_file);
        std::vector<std::string> names;
        for (const control::PlannedOutput& output : control::plan_outputs(c.test_file, settings))
            names.push_back(output.name);
        EXPECT_EQ(names, c.names);
    }
    EXPECT_TRUE(control::plan_outputs("bio.txt", control::Settings{}).empty());
}

}  // namespace
