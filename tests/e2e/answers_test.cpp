// Answers read through pipes: the plain transcript, how piped lines are cut, yes/no answers to
// an offer, and number answers (bases, range, rejected words) as the essay's line count shows
// them in the test file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "flow.hpp"
#include "harness/harness.hpp"
#include "support/case_name.hpp"

namespace {

using testing::HasSubstr;

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

TEST(Transcript, HoldsNoEscapeByteOnAnyPath) {
    {
        SCOPED_TRACE("a first run with a section, a rejected number and a refused name");
        e2e::TempDir dir;
        const auto run = e2e::run_piped(
            dir, "\nt.txt\ny\nA\nB\nC\n" + std::string("n\nn\nn\nn\nn\nn\n") + "y\nsome\n1\nq\nn\n1\n\n");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_THAT(run.out, HasSubstr(flow::kInvalidNumber));
        EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
    }
    {
        SCOPED_TRACE("a changed header");
        e2e::TempDir dir;
        dir.write(flow::kDirections, "changed\r\n");
        const auto run = e2e::run_piped(dir, "\n");
        EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
    }
    {
        SCOPED_TRACE("a stop report");
        e2e::TempDirWithDirections dir;
        const auto run = e2e::run_piped(dir, "no/such/t.txt\n");
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
    }
}

// A piped line is what stands before LF, without a CR before the LF, cut to 254 bytes.
TEST(PipedLines, DropTheCarriageReturnAndKeepAtMost254Bytes) {
    e2e::TempDirWithDirections dir;
    std::string title;
    for (int i = 0; i < 300; ++i) title += static_cast<char>('A' + i % 26);
    const auto run =
        e2e::run_piped(dir, "t.txt\r\ny\r\n" + title + "\r\nin\tside\r\n\r\r\n" + flow::decline_from(1) + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(dir.exists("t.txt"));
    EXPECT_FALSE(dir.exists("t.txt\r"));
    // Only a CR right before the LF goes; one before it is part of the line.
    EXPECT_EQ(dir.read("t.txt"), title.substr(0, 254) + std::string(68, ' ') + "\r\r\nin\tside\r\n \r\n \r\n");
}

// The offer takes only Y, y, N and n as the first character; for anything else it writes the
// marker again and nothing else.
TEST(OfferAnswers, OnlyTheFirstCharacterCountsAndOthersAskAgain) {
    e2e::TempDirWithDirections dir;
    const auto run = e2e::run_piped(dir, "t.txt\n\n y\nok\nYes please\nA\nB\nC\nNo\n" + flow::decline_from(2) + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out,
                HasSubstr(flow::offer(0) + "\n > \n >  y\n > ok\n > Yes please\nPlease insert the following\n"));
    EXPECT_THAT(run.out, HasSubstr(flow::offer(1) + "\n > No\n" + flow::offer(2)));
    EXPECT_EQ(dir.read("t.txt"), "A" + std::string(68, ' ') + "C\r\nB\r\n \r\n \r\n");
}

// The answer to "How many lines ...?" of a single essay question, and the ruled lines it gives.
struct NumberCase {
    const char* name;
    std::string typed;  // the lines typed at the count question
    int ruled_lines;
    int rejections;  // how often the invalid-number message comes
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class NumberAnswer : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberAnswer, GivesItsValueOrIsAskedForAgain) {
    const auto& c = GetParam();
    e2e::TempDirWithDirections dir;
    const auto run = e2e::run_piped(dir, "t.txt\nn\nn\nn\nn\nn\nn\nn\ny\n1\nq\nn\n" + c.typed + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    std::string want = "\r\n" + flow::directions_line(24) + " q \r\n";
    for (int i = 0; i < c.ruled_lines; ++i) want += std::string(69, '_') + "\r\n";
    EXPECT_EQ(dir.read("t.txt"), want);
    const std::string question = "How many lines do you want to be available in which to write the answer?\n > ";
    const size_t at = run.out.find(question);
    ASSERT_NE(at, std::string::npos) << run.out;
    const std::string dialogue = run.out.substr(at);
    EXPECT_EQ(count(dialogue, flow::kInvalidNumber + "\n > "), static_cast<size_t>(c.rejections)) << dialogue;
    EXPECT_EQ(count(dialogue, "How many lines"), 1u) << "the question is not repeated";
}

INSTANTIATE_TEST_SUITE_P(
    Typed, NumberAnswer,
    testing::Values(
        NumberCase{"Decimal", "3", 3, 0}, NumberCase{"Plus", "+2", 2, 0}, NumberCase{"Negative", "-2", 0, 0},
        NumberCase{"Zero", "0", 0, 0}, NumberCase{"Hex", "$A", 10, 0}, NumberCase{"HexLowerCase", "$b", 11, 0},
        NumberCase{"Binary", "%101", 5, 0}, NumberCase{"Octal", "&17", 15, 0},
        NumberCase{"BlanksAndTabsAround", " \t 4  ", 4, 0}, NumberCase{"EmptyLinesAreSkipped", "\n\n\n2", 2, 0},
        NumberCase{"RestOfTheLineDropped", "2 and more words", 2, 0}, NumberCase{"LowestCounter", "-32768", 0, 0},
        NumberCase{"Word", "many\n1", 1, 1}, NumberCase{"TwoWordsOnOneLine", "very many\n1", 1, 2},
        NumberCase{"WordThenNumberOnOneLine", "about 2", 2, 1}, NumberCase{"DigitsThenLetters", "4x\n1", 1, 1},
        NumberCase{"AboveTheCounterRange", "32768\n1", 1, 1}, NumberCase{"BelowTheCounterRange", "-32769\n1", 1, 1},
        NumberCase{"HexAboveTheCounterRange", "$FFFF\n1", 1, 1}, NumberCase{"Beyond32Bits", "4294967299\n1", 1, 1},
        NumberCase{"DigitsOutsideTheBase", "%12\n&8\n$G\n1", 1, 3},
        NumberCase{"SignsOrBaseAlone", "+\n-\n$\n--1\n1", 1, 4}),
    support::CaseName());

// The exact dialogue for a rejected word that has a second word behind it: the second is read as
// the next attempt without new input, so its message follows the marker on the same row.
TEST(NumberAnswer, SecondWordIsTheNextAttemptWithoutNewInput) {
    e2e::TempDirWithDirections dir;
    const auto run = e2e::run_piped(dir, "t.txt\nn\nn\nn\nn\nn\nn\nn\ny\n1\nq\nn\nabc def\n\n1\n\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out,
                HasSubstr("How many lines do you want to be available in which to write the answer?\n"
                          " > abc def\n" +
                          flow::kInvalidNumber + "\n > " + flow::kInvalidNumber + "\n > \n1\n" + flow::kFarewell));
}

}  // namespace
