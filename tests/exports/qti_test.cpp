// The QTI export of tests held as data, read back by the program Canvas runs on an uploaded
// "QTI .zip file": every item with the question type, points and right answers intended, every
// text as typed; and the package itself sound for any reader (a whole zip, well-formed files,
// the assessment valid against the QTI 1.2 DTD), the same bytes for the same test.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "exchange/qti_package.hpp"
#include "qti_reader.hpp"
#include "support/case_name.hpp"
#include "support/temp_dir.hpp"

namespace {

using Lines = std::vector<std::string>;

const std::string kDash = " \xE2\x80\x93 ";

paper::Paper with_header(paper::Paper paper) {
    paper.header = paper::Header{"Biology 101", "Cells", "May 4"};
    return paper;
}

struct QtiCase {
    std::string name;
    paper::Paper paper;
    Lines converted;  // what qti_summary.py prints of the converter's output
    Lines left_out;
};

void PrintTo(const QtiCase& c, std::ostream* os) { *os << c.name; }

std::vector<QtiCase> cases() {
    std::vector<QtiCase> all;
    {
        paper::Paper p = with_header({});
        p.general_directions = "Read every question.";
        p.true_false = {{"Write T or F.", {{"Cells have walls", true}, {"Cells are  square", false}}, 2}};
        p.multiple_choice = {
            {"Circle one.",
             {{"Which makes energy?", {"ribosome", "mitochondrion", "wall"}, 1}, {"One?", {"only"}, 0}},
             3}};
        p.matching = {{"Match the columns.",
                       {{{"energy", "proteins", "fuel"}, {"ribosome", "mitochondrion", "wall", "vacuole"}, {1, 0, 1}}},
                       2}};
        p.completion = {
            {"Fill in the blanks.", {{"The jelly is called the", "cytoplasm"}, {"Water freezes at", " "}}, 0}};
        p.short_answer = {{"Answer briefly.", {{"Name a cell part.", "nucleus"}, {"Name another.", std::nullopt}}, 4}};
        p.essay = {{"Answer in full.", {{"Why do cells divide?", 5, "To grow and repair."}}, 10}};
        all.push_back(
            {"every_kind",
             p,
             {"assessment|Biology 101" + kDash + "Cells",
              "text_only_question|0|Biology 101 Directions|Read every question.",
              "section|T/F",
              "text_only_question|0|Biology 101 T/F directions|Write T or F.",
              "true_false_question|2|Biology 101 T/F 1|Cells have walls|=True|~False",
              "true_false_question|2|Biology 101 T/F 2|Cells are  square|~True|=False",
              "section|MC",
              "text_only_question|0|Biology 101 MC directions|Circle one.",
              "multiple_choice_question|3|Biology 101 MC 1|Which makes energy?|~ribosome|=mitochondrion|~wall",
              "multiple_choice_question|3|Biology 101 MC 2|One?|=only",
              "section|Matching",
              "text_only_question|0|Biology 101 Matching directions|Match the columns.",
              exports::fields({"matching_question", "6", "Biology 101 Matching 1", "Match the columns.",
                               "energy -> mitochondrion", "proteins -> ribosome", "fuel -> mitochondrion", " -> wall",
                               " -> vacuole"}),
              "section|Completion",
              "text_only_question|0|Biology 101 Completion directions|Fill in the blanks.",
              exports::fields({"short_answer_question", "1", "Biology 101 Completion 1",
                               "The jelly is called the ______________________.", "=cytoplasm"}),
              "essay_question|1|Biology 101 Completion 2|Water freezes at ______________________.",
              "section|Short answer",
              "text_only_question|0|Biology 101 Short answer directions|Answer briefly.",
              "short_answer_question|4|Biology 101 Short answer 1|Name a cell part.|=nucleus",
              "essay_question|4|Biology 101 Short answer 2|Name another.",
              "section|Essay",
              "text_only_question|0|Biology 101 Essay directions|Answer in full.",
              "essay_question|10|Biology 101 Essay 1|Why do cells divide?"},
             {}});
    }
    {
        // What needs a key it lacks is left out; a section left without items leaves nothing
        // behind, its direction line included; a blank direction line gives no item.
        paper::Paper p;
        p.true_false = {{"Write T or F.", {{"Cells divide", std::nullopt}}, 0}};
        p.multiple_choice = {{"",
                              {{"Which holds DNA?", {"nucleus", "vacuole"}, std::nullopt},
                               {"Which has none?", {}, std::nullopt},
                               {"Which is empty?", {"full", " "}, 0},
                               {"Which is it?", {"this", "that"}, 1}},
                              0}};
        p.matching = {{"Match.", {{{"DNA", "water"}, {"nucleus", "vacuole"}, {0, std::nullopt}}}, 0}};
        all.push_back({"left_out",
                       p,
                       {"assessment|quiz", "section|MC", "multiple_choice_question|1|MC 4|Which is it?|~this|=that"},
                       {"true/false 1 left out: it has no key", "multiple choice 1 left out: it has no key",
                        "multiple choice 2 left out: it has no key",
                        "multiple choice 3 left out: an empty possible answer, which a platform cannot show",
                        "matching section 1 left out: statement 2 has no key"}});
    }
    {
        // The topic alone titles the assessment; the names have no course.
        paper::Paper p;
        p.header = paper::Header{" ", "Cells", ""};
        p.essay = {{"Write.", {{"Why?", 0, std::nullopt}, {"How?", 3, std::nullopt}}, 0}};
        all.push_back({"topic_alone",
                       p,
                       {"assessment|Cells", "section|Essay", "text_only_question|0|Essay directions|Write.",
                        "essay_question|1|Essay 1|Why?", "essay_question|1|Essay 2|How?"},
                       {}});
    }
    return all;
}

class Qti : public testing::TestWithParam<QtiCase> {};

TEST_P(Qti, CanvasConverterFindsTheItems) {
    if (const auto missing = exports::qti_converter_missing()) GTEST_SKIP() << *missing;
    const QtiCase& c = GetParam();
    const exchange::Export qti = exchange::render_qti(c.paper, "quiz");
    const support::TempDir dir;
    dir.write("test-qti.zip", qti.bytes);
    const exports::Reading reading = exports::read_qti(dir, "test-qti.zip");
    EXPECT_EQ(reading.error, "");
    EXPECT_EQ(reading.questions, c.converted);
    EXPECT_EQ(qti.left_out, c.left_out);
}

INSTANTIATE_TEST_SUITE_P(ByKind, Qti, testing::ValuesIn(cases()), support::CaseName());

}  // namespace
