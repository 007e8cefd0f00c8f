// The key file's layout, on papers built by hand: one table of cases per kind of section, then
// the title, the total and the test without items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layouts/render.hpp"
#include "support/case_name.hpp"
#include "support/crlf.hpp"

namespace {

using paper::Paper;
using Lines = std::vector<std::string>;

// The expected lines leave out the title, which the test checks by itself, and write a blank line
// of the key as one space, not as an empty string.
struct KindCase {
    const char* name;
    Paper paper;
    Lines lines;  // what follows the title line
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of a dump of the struct's bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class KeyOfAKind : public testing::TestWithParam<KindCase> {};

TEST_P(KeyOfAKind, ListsEachItemByItsNumberWithItsKey) {
    const Lines lines = support::split_crlf(layouts::render_key(GetParam().paper));
    // Stops the test here on an empty result, since front() and begin() + 1 below need at least
    // one line.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "ANSWER KEY");
    // Compares the whole remainder at once, so a missing or surplus line at the end fails as well
    // as a wrong one.
    EXPECT_EQ(Lines(lines.begin() + 1, lines.end()), GetParam().lines);
}

// Item is deduced when a vector is passed in. A braced list deduces nothing, so callers that pass
// one name the type, as in section<paper::EssayQuestion>({...}).
template <class Item>
paper::Section<Item> section(std::vector<Item> items, paper::Points points = 0) {
    // This text stands in none of the expected lines, so the cases also show that a section's
    // directions stay out of the key.
    return paper::Section<Item>{"directions", std::move(items), points};
}

Paper true_false(std::vector<paper::TrueFalseStatement> items, paper::Points points = 0) {
    Paper p;
    p.true_false = section(std::move(items), points);
    return p;
}

// With 0 points the heading has no points part, the items no suffix and the key no TOTAL line. Two
// statements at 2 points give 4 in both heading and total, and a single point is written "1
// point".
INSTANTIATE_TEST_SUITE_P(TrueFalse, KeyOfAKind,
                         testing::Values(KindCase{"TrueFalseAndNone",
                                                  true_false({{"s1", true}, {"s2", false}, {"s3", std::nullopt}}),
                                                  {" ", "TRUE/FALSE", " ", "1. True", "2. False", "3. (no key)"}},
                                         KindCase{
                                             "WithPoints",
                                             true_false({{"s1", true}, {"s2", false}}, 2),
                                             {" ", "TRUE/FALSE: 2 points each, 4 points", " ", "1. True (2 points)",
                                              "2. False (2 points)", " ", "TOTAL: 4 points"}},
                                         KindCase{"OnePoint",
                                                  true_false({{"s1", true}}, 1),
                                                  {" ", "TRUE/FALSE: 1 point each, 1 point", " ", "1. True (1 point)",
                                                   " ", "TOTAL: 1 point"}}),
                         support::CaseName());

// An item is the question, its possible answers and the index from 0 of the right one, or nullopt
// for no key.
Paper multiple_choice(std::vector<paper::MultipleChoiceQuestion> items, paper::Points points = 0) {
    Paper p;
    p.multiple_choice = section(std::move(items), points);
    return p;
}

// Long enough to leave the single letters: index 5 is labelled AB and index 10 "other".
const std::vector<std::string> kEleven = {"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "a10", "a11"};

// Index 2 of x, y, z gives "C. z". A question without possible answers gets a text of its own
// instead of "(no key)", although its key is nullopt too.
INSTANTIATE_TEST_SUITE_P(
    MultipleChoice, KeyOfAKind,
    testing::Values(
        KindCase{"LabelAndText",
                 multiple_choice({{"q1", {"x", "y", "z"}, 2}, {"q2", {"x"}, 0}, {"q3", {"x"}, std::nullopt}}),
                 {" ", "MULTIPLE CHOICE", " ", "1. C. z", "2. A. x", "3. (no key)"}},
        KindCase{"LabelsPastTheFifth",
                 multiple_choice({{"q1", kEleven, 5}, {"q2", kEleven, 10}}, 3),
                 {" ", "MULTIPLE CHOICE: 3 points each, 6 points", " ", "1. AB. a6 (3 points)",
                  "2. other. a11 (3 points)", " ", "TOTAL: 6 points"}},
        KindCase{"WithoutPossibleAnswers",
                 multiple_choice({{"q1", {}, std::nullopt}}),
                 {" ", "MULTIPLE CHOICE", " ", "1. (no possible answers)"}}),
    support::CaseName());

// The third list of a matching section runs parallel to its statements: entry i is the index from
// 0 of the answer to statement i.
Paper matching(std::vector<paper::MatchingSection> sections, paper::Points points = 0) {
    Paper p;
    p.matching = section(std::move(sections), points);
    return p;
}

// Points count per statement, not per section: 2 and 3 statements at 2 points make 4 and 6,
// together 10. Section headings appear only when there are several sections, numbering then starts
// again at 1 in each, and one answer may serve two statements, as b2 does.
INSTANTIATE_TEST_SUITE_P(
    Matching, KeyOfAKind,
    testing::Values(
        KindCase{"OneSection",
                 matching({{{"s1", "s2", "s3"}, {"a1", "a2"}, {1, 0, std::nullopt}}}),
                 {" ", "MATCHING", " ", "1. B. a2", "2. A. a1", "3. (no key)"}},
        KindCase{"SeveralNumberedWithPoints",
                 matching({{{"s1", "s2"}, {"a1", "a2"}, {0, 1}}, {{"t1", "t2", "t3"}, {"b1", "b2"}, {1, 1, 0}}}, 2),
                 {" ", "MATCHING: 2 points each, 10 points", " ", "Section 1: 4 points", "1. A. a1 (2 points)",
                  "2. B. a2 (2 points)", "Section 2: 6 points", "1. B. b2 (2 points)", "2. B. b2 (2 points)",
                  "3. A. b1 (2 points)", " ", "TOTAL: 10 points"}},
        KindCase{"SeveralWithoutPoints",
                 matching({{{"s1"}, {"a1"}, {0}}, {{"t1"}, {"b1"}, {std::nullopt}}}),
                 {" ", "MATCHING", " ", "Section 1:", "1. A. a1", "Section 2:", "1. (no key)"}}),
    support::CaseName());

// Holds five items in three kinds, two of them without a key. Items without a key still count, so
// 5 points each make a total of 25.
Paper texts(paper::Points points) {
    Paper p;
    p.completion = section<paper::CompletionStatement>({{"c1", "cytoplasm"}, {"c2", std::nullopt}}, points);
    p.short_answer = section<paper::ShortAnswerQuestion>({{"q1", "to grow"}}, points);
    p.essay = section<paper::EssayQuestion>({{"e1", 3, "osmosis"}, {"e2", 0, std::nullopt}}, points);
    return p;
}

Paper one_essay() {
    Paper p;
    // The blanks at both ends are deliberate: the expected line keeps them, which shows that the
    // text is copied untrimmed.
    p.essay = section<paper::EssayQuestion>({{"e1", 3, "  what a good answer says "}});
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, KeyOfAKind,
    testing::Values(
        KindCase{"AsGiven",
                 texts(0),
                 {" ", "COMPLETION", " ", "1. cytoplasm", "2. (no key)", " ", "SHORT ANSWER", " ", "1. to grow", " ",
                  "ESSAY", " ", "1. osmosis", "2. (no key)"}},
        KindCase{"WithPoints",
                 texts(5),
                 {" ", "COMPLETION: 5 points each, 10 points", " ", "1. cytoplasm (5 points)", "2. (no key) (5 points)",
                  " ", "SHORT ANSWER: 5 points each, 5 points", " ", "1. to grow (5 points)", " ",
                  "ESSAY: 5 points each, 10 points", " ", "1. osmosis (5 points)", "2. (no key) (5 points)", " ",
                  "TOTAL: 25 points"}},
        // A typed key that reads like the mark of a missing key gets quotes around it.
        KindCase{"TypedLikeNoKey",
                 [] {
                     Paper p;
                     p.completion = section<paper::CompletionStatement>(
                         {{"c1", "(no key)"}, {"c2", std::nullopt}, {"c3", "\"(no key)\""}, {"c4", "(no key"}});
                     return p;
                 }(),
                 {" ", "COMPLETION", " ", "1. \"(no key)\"", "2. (no key)", "3. \"\"(no key)\"\"", "4. (no key"}},
        // A lone essay question goes unnumbered, as in the test file.
        KindCase{"OneEssayUnnumbered", one_essay(), {" ", "ESSAY", " ", "  what a good answer says "}}),
    support::CaseName());

// Kinds with no items, and a test with none at all.
Paper without_items() {
    Paper p;
    p.general_directions = "directions";
    // Sections assigned with an empty list must give neither a heading nor a number, the same
    // result as a Paper left untouched.
    p.matching = section<paper::MatchingSection>({});
    p.essay = section<paper::EssayQuestion>({});
    return p;
}

INSTANTIATE_TEST_SUITE_P(Empty, KeyOfAKind,
                         testing::Values(KindCase{"NoItems", without_items(), {" ", "This test has no items."}},
                                         KindCase{"NothingAtAll", Paper{}, {" ", "This test has no items."}}),
                         support::CaseName());

// The header's texts come first, laid out as in the test file; a version and its seed are named
// under them. Every kind is listed in the order of the test.
TEST(KeyFile, BeginsWithTheHeaderAndNamesTheVersion) {
    // Five items at 1 point each. The true/false section added next takes the default of 0 points,
    // so the total stays 5 with six items.
    Paper p = texts(1);
    p.true_false = section<paper::TrueFalseStatement>({{"s", true}});
    p.header = paper::Header{"Biology", "Cells", "May 12"};
    p.version = 'B';
    p.seed = 42;
    const std::string key = layouts::render_key(p);
    const Lines lines = support::split_crlf(key);
    // Guards the range of seven lines taken below.
    ASSERT_GE(lines.size(), 7U);
    // The third header text is set against the right end of the first line: 7 letters, 68 spaces
    // and 6 characters make 81 columns.
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 7), (Lines{"Biology" + std::string(68, ' ') + "May 12", "Cells", " ",
                                                              " ", "ANSWER KEY, Version B", "Seed: 42", " "}));
    EXPECT_LT(key.find("TRUE/FALSE"), key.find("COMPLETION"));
    EXPECT_LT(key.find("SHORT ANSWER"), key.find("ESSAY"));
    EXPECT_EQ(lines.back(), "TOTAL: 5 points");  // the true/false statement is worth none
    // Looks at the raw text because the split lines no longer show their line ends: the last of
    // them is the total, with no empty line after it.
    EXPECT_TRUE(key.ends_with("\r\n"));
}

}  // namespace
