// The QTI export of tests held as data, read back by the program Canvas runs on an uploaded
// "QTI .zip file": every item with the question type, points and right answers intended, every
// text as typed; and the package itself sound for any reader (a whole zip, well-formed files,
// the assessment valid against the QTI 1.2 DTD), the same bytes for the same test.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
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
              "true_false_question|2|Biology 101 T/F 1|Cells have walls|=True +2|~False",
              "true_false_question|2|Biology 101 T/F 2|Cells are  square|~True|=False +2",
              "section|MC",
              "text_only_question|0|Biology 101 MC directions|Circle one.",
              "multiple_choice_question|3|Biology 101 MC 1|Which makes energy?|~ribosome|=mitochondrion +3|~wall",
              "multiple_choice_question|3|Biology 101 MC 2|One?|=only +3",
              "section|Matching",
              exports::fields({"matching_question", "6", "Biology 101 Matching 1", "Match the columns.",
                               "energy -> mitochondrion +2", "proteins -> ribosome +2", "fuel -> mitochondrion +2",
                               " -> wall", " -> vacuole"}),
              "section|Completion",
              "text_only_question|0|Biology 101 Completion directions|Fill in the blanks.",
              exports::fields({"short_answer_question", "1", "Biology 101 Completion 1",
                               "The jelly is called the ______________________.", "=cytoplasm +1"}),
              "essay_question|1|Biology 101 Completion 2|Water freezes at ______________________.",
              "section|Short answer",
              "text_only_question|0|Biology 101 Short answer directions|Answer briefly.",
              "short_answer_question|4|Biology 101 Short answer 1|Name a cell part.|=nucleus +4",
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
                       {"assessment|quiz", "section|MC", "multiple_choice_question|1|MC 4|Which is it?|~this|=that +1"},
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
    {
        // A test of no items is an assessment of none, which the converter still takes.
        all.push_back({"no_items", with_header({}), {"assessment|Biology 101" + kDash + "Cells"}, {}});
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

// Whole and well formed for any reader, and valid QTI 1.2, also where the converter is absent.
TEST_P(Qti, PackageIsWholeAndWellFormed) {
    if (const auto missing = exports::qti_checkers_missing(false)) GTEST_SKIP() << *missing;
    const support::TempDir dir;
    dir.write("test-qti.zip", exchange::render_qti(GetParam().paper, "quiz").bytes);
    EXPECT_EQ(exports::check_qti_package(dir, "test-qti.zip", "package", false), "");
    EXPECT_EQ(exports::zip_entries(dir, "test-qti.zip"), (Lines{"imsmanifest.xml", "assessment.xml"}));
    EXPECT_EQ(exports::qti_manifest_resource(dir, "package"), "imsqti_xmlv1p2|assessment.xml|assessment.xml");
}

TEST_P(Qti, AssessmentIsValidQti12) {
    if (const auto missing = exports::qti_checkers_missing(true)) GTEST_SKIP() << *missing;
    const support::TempDir dir;
    dir.write("test-qti.zip", exchange::render_qti(GetParam().paper, "quiz").bytes);
    EXPECT_EQ(exports::check_qti_package(dir, "test-qti.zip", "package", true), "");
}

INSTANTIATE_TEST_SUITE_P(ByKind, Qti, testing::ValuesIn(cases()), support::CaseName());

const std::string kFffd = "\xEF\xBF\xBD";

// Markup, a CDATA end, GIFT's and XML's special characters, quotes, letters beyond ASCII.
const std::string kMarkup = "<b>x</b> &amp; ]]> \"q\" 'r' ~=#{}:\\ \xC3\xBC\xE2\x82\xAC %50% [html] ->";

// A line as long as the keyboard takes, in letters of two bytes.
std::string longest_line() {
    std::string line;
    while (line.size() + 2 <= 254) line += "\xC3\xA9";
    return line;
}

paper::Paper hostile_paper() {
    paper::Paper p;
    p.header = paper::Header{"Bio/Chem \\ 1 & <2>", "Cells \"in\" \t]]>", ""};
    p.general_directions = kMarkup;
    p.true_false = {{"bell\a tab\t cr\r esc\x1b[1m", {{"caf\xE9 \xC0\xAF \xEF\xBF\xBE end", true}}, 0}};
    p.multiple_choice = {{kMarkup, {{longest_line(), {kMarkup, "<i>", " lead and trail "}, 2}}, 0}};
    p.matching = {{"]]>", {{{kMarkup, "&"}, {"<", "]]>", kMarkup}, {2, 1}}}, 0}};
    p.short_answer = {{"", {{"Key?", kMarkup}}, 0}};
    return p;
}

// Every text of the assessment, as a reader of the package finds it: bytes that are no UTF-8,
// U+FFFE and the control characters XML cannot hold as U+FFFD, everything else as typed.
Lines hostile_texts() {
    const std::string directions = "bell" + kFffd + " tab\t cr\r esc" + kFffd + "[1m";
    const std::string statement = "caf" + kFffd + " " + kFffd + kFffd + " " + kFffd + " end";
    Lines texts{kMarkup, directions, statement, "True", "False"};  // the general directions, true/false
    const Lines multiple_choice{kMarkup, longest_line(), kMarkup, "<i>", " lead and trail "};
    // The matching question's text (its direction line), then each statement with all the answers.
    const Lines matching{"]]>", kMarkup, "<", "]]>", kMarkup, "&", "<", "]]>", kMarkup};
    texts.insert(texts.end(), multiple_choice.begin(), multiple_choice.end());
    texts.insert(texts.end(), matching.begin(), matching.end());
    texts.push_back("Key?");
    return texts;
}

TEST(QtiTexts, ReadBackAsTypedFromAValidPackage) {
    if (const auto missing = exports::qti_checkers_missing(true)) GTEST_SKIP() << *missing;
    const exchange::Export qti = exchange::render_qti(hostile_paper(), "quiz");
    const support::TempDir dir;
    dir.write("q-qti.zip", qti.bytes);
    ASSERT_EQ(exports::check_qti_package(dir, "q-qti.zip", "package", true), "");
    EXPECT_EQ(exports::qti_texts(dir, "package"), hostile_texts());
    EXPECT_EQ(exports::qti_title(dir, "package"), "Bio/Chem \\ 1 & <2>" + kDash + "Cells \"in\" \t]]>");
    EXPECT_TRUE(qti.left_out.empty());
}

TEST(QtiTexts, ReadBackAsTypedByCanvasConverter) {
    if (const auto missing = exports::qti_converter_missing()) GTEST_SKIP() << *missing;
    const exchange::Export qti = exchange::render_qti(hostile_paper(), "quiz");
    const support::TempDir dir;
    dir.write("q-qti.zip", qti.bytes);
    const exports::Reading reading = exports::read_qti(dir, "q-qti.zip");
    EXPECT_EQ(reading.error, "");
    const std::string name = "Bio/Chem \\ 1 & <2> ";
    // The converter writes a title's tab into an attribute as it is, which its reader takes for
    // a space; a carriage return in a text, as it is, which a reader takes for a line feed.
    EXPECT_EQ(
        reading.questions,
        (Lines{"assessment|Bio/Chem \\ 1 & <2>" + kDash + "Cells \"in\"  ]]>",
               "text_only_question|0|" + name + "Directions|" + kMarkup, "section|T/F",
               "text_only_question|0|" + name + "T/F directions|bell" + kFffd + " tab\t cr\n esc" + kFffd + "[1m",
               "true_false_question|1|" + name + "T/F 1|" + hostile_texts()[2] + "|=True +1|~False", "section|MC",
               "text_only_question|0|" + name + "MC directions|" + kMarkup,
               exports::fields({"multiple_choice_question", "1", name + "MC 1", longest_line(), "~" + kMarkup, "~<i>",
                                "= lead and trail  +1"}),
               "section|Matching",
               exports::fields({"matching_question", "2", name + "Matching 1", "]]>",
                                kMarkup + " -> " + kMarkup + " +1", "& -> ]]> +1", " -> <"}),
               "section|Short answer", "short_answer_question|1|" + name + "Short answer 1|Key?|=" + kMarkup + " +1"}));
}

// The same test gives the same bytes; another test, other identifiers throughout, so that a
// platform that matches what it imports by identifier never takes one test's items for another's.
TEST(QtiPackage, IsTheSameForTheSameTestAndSharesNoIdentifierWithAnother) {
    const paper::Paper first = cases()[0].paper;
    const std::string bytes = exchange::render_qti(first, "quiz").bytes;
    EXPECT_EQ(exchange::render_qti(first, "quiz").bytes, bytes);
    paper::Paper changed = first;
    changed.essay->items[0].question += "?";
    if (const auto missing = exports::qti_checkers_missing(false)) GTEST_SKIP() << *missing;
    const support::TempDir dir;
    dir.write("first.zip", bytes);
    dir.write("second.zip", exchange::render_qti(changed, "quiz").bytes);
    const Lines idents = exports::qti_identifiers(dir, "first.zip");
    const Lines others = exports::qti_identifiers(dir, "second.zip");
    ASSERT_EQ(idents.size(), 24U);  // the assessment, its 7 sections and 16 items
    EXPECT_EQ(std::set<std::string>(idents.begin(), idents.end()).size(), idents.size());
    for (const std::string& ident : others) {
        EXPECT_EQ(std::count(idents.begin(), idents.end(), ident), ident == "root_section" ? 1 : 0) << ident;
    }
}

// A platform shows an item's feedback to the students, so the essay's key stays out entirely.
TEST(QtiPackage, HoldsNoEssayKey) {
    if (const auto missing = exports::qti_checkers_missing(false)) GTEST_SKIP() << *missing;
    paper::Paper p;
    p.essay = {{"Write.", {{"Why?", 4, "Because cells divide."}}, 0}};
    const support::TempDir dir;
    dir.write("e-qti.zip", exchange::render_qti(p, "quiz").bytes);
    ASSERT_EQ(exports::check_qti_package(dir, "e-qti.zip", "package", false), "");
    EXPECT_NE(dir.read("package/assessment.xml").find("Why?"), std::string::npos);
    for (const char* file : {"package/imsmanifest.xml", "package/assessment.xml"})
        EXPECT_EQ(dir.read(file).find("Because"), std::string::npos) << file;
}

}  // namespace
