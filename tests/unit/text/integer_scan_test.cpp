// Whole numbers typed at a number prompt: the accepted syntax and how a line is consumed.
#include "text/integer_scan.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace text {
namespace {

// A token without surrounding blanks and its value, with nullopt for a token that must be refused,
// which keeps a refusal apart from a valid 0.
struct ParseCase {
    std::string_view token;
    std::optional<std::int32_t> value;
};

// The quotes make an empty token visible in a failure message.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.token << '"'; }

class ParseInteger : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseInteger, AcceptsWholeNumbersOnly) {
    EXPECT_EQ(parse_integer(GetParam().token), GetParam().value) << "token \"" << GetParam().token << '"';
}

constexpr std::optional<std::int32_t> kRejected = std::nullopt;

// The limits are those of a signed 32-bit integer, and the sign matters to them: 2147483648 is
// refused while -2147483648 is accepted. Leading zeros do not count towards overflow, so a long
// token can still be in range.
INSTANTIATE_TEST_SUITE_P(Decimal, ParseInteger,
                         testing::Values(ParseCase{"0", 0}, ParseCase{"7", 7}, ParseCase{"123", 123},
                                         ParseCase{"00012", 12}, ParseCase{"+5", 5}, ParseCase{"-5", -5},
                                         ParseCase{"-0", 0}, ParseCase{"2147483647", 2147483647},
                                         ParseCase{"-2147483648", INT32_MIN}, ParseCase{"2147483648", kRejected},
                                         ParseCase{"-2147483649", kRejected}, ParseCase{"+2147483648", kRejected},
                                         ParseCase{"99999999999999999999999", kRejected},
                                         ParseCase{"000000000000002147483647", 2147483647}));

// After an optional sign, $ starts hexadecimal, % binary and & octal. So -&777 is -(7*64 + 7*8 +
// 7) = -511. $80000000 is one above the maximum and is refused, not wrapped to a negative number,
// yet with a minus it is exactly INT32_MIN. A digit outside the base, such as 8 after &, refuses
// the whole token.
INSTANTIATE_TEST_SUITE_P(OtherBases, ParseInteger,
                         testing::Values(ParseCase{"$ff", 255}, ParseCase{"$FF", 255}, ParseCase{"$aBc", 0xABC},
                                         ParseCase{"-$FF", -255}, ParseCase{"+$10", 16},
                                         ParseCase{"$7FFFFFFF", 2147483647}, ParseCase{"$80000000", kRejected},
                                         ParseCase{"-$80000000", INT32_MIN}, ParseCase{"$0000000000ff", 255},
                                         ParseCase{"%101", 5}, ParseCase{"-%1", -1}, ParseCase{"%0", 0},
                                         ParseCase{"&17", 15}, ParseCase{"-&777", -511}, ParseCase{"&8", kRejected},
                                         ParseCase{"%102", kRejected}, ParseCase{"%2", kRejected},
                                         ParseCase{"$g", kRejected}, ParseCase{"$1G", kRejected}));

// At least one digit is required after the sign and prefix, there is at most one of each, and the
// sign comes first, so $-5 is refused. A good beginning does not save a token: 12a is not read as
// 12.
INSTANTIATE_TEST_SUITE_P(
    Malformed, ParseInteger,
    testing::Values(ParseCase{"", kRejected}, ParseCase{"+", kRejected}, ParseCase{"-", kRejected},
                    ParseCase{"$", kRejected}, ParseCase{"%", kRejected}, ParseCase{"&", kRejected},
                    ParseCase{"-$", kRejected}, ParseCase{"+%", kRejected}, ParseCase{"12a", kRejected},
                    ParseCase{"1.5", kRejected}, ParseCase{"1,000", kRejected}, ParseCase{"5-", kRejected},
                    ParseCase{"--5", kRejected}, ParseCase{"+-5", kRejected}, ParseCase{"$-5", kRejected},
                    ParseCase{"$$5", kRejected}, ParseCase{"0x10", kRejected}, ParseCase{"abc", kRejected}));

// What successive reads make of one typed line: each rejected goes on after the bad item, a
// number or need_line ends the line. "12" stands for number 12, "?" for rejected, "" for
// need_line.
std::vector<std::string> scan_all(std::string_view line) {
    std::vector<std::string> results;
    std::size_t pos = 0;
    // A good line leaves through a return below. The bound matters because the EXPECT_GT does not
    // stop the function, so a scan that stayed in place would otherwise loop forever.
    for (int guard = 0; guard < 100; ++guard) {
        // The full line is passed each time with a position, so next is an index into the line
        // itself and not into what remains of it.
        const IntegerScan scan = scan_integer(line, pos);
        switch (scan.result) {
            case IntegerScan::Result::need_line: results.emplace_back(""); return results;
            // Whatever follows the number is dropped with the line: "12 abc" gives 12 and no
            // rejection for abc.
            case IntegerScan::Result::number: results.push_back(std::to_string(scan.value)); return results;
            case IntegerScan::Result::rejected:
                results.emplace_back("?");
                EXPECT_GT(scan.next, pos) << "a rejected item must be passed over";
                pos = scan.next;
                break;
        }
    }
    // Reached only after 100 rejections in a row; the results are still returned, so the caller's
    // comparison shows them as well.
    ADD_FAILURE() << "the line never ended";
    return results;
}

// The expected outcomes in reading order; the last is a number or "", since only those two end a
// line.
struct ScanCase {
    std::string_view line;
    std::vector<std::string> results;
};

void PrintTo(const ScanCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class ScanInteger : public testing::TestWithParam<ScanCase> {};

TEST_P(ScanInteger, ConsumesTheLine) {
    EXPECT_EQ(scan_all(GetParam().line), GetParam().results) << "line \"" << GetParam().line << '"';
}

// Items are split at blanks and tabs before they are judged. "12abc 5" therefore rejects 12abc as
// one item and then reads 5, and "- 5" rejects the lone sign and gives 5, not -5. A line with no
// number left ends in "", after one "?" for each bad item.
INSTANTIATE_TEST_SUITE_P(Lines, ScanInteger,
                         testing::Values(ScanCase{"12", {"12"}}, ScanCase{"  \t 42", {"42"}},
                                         ScanCase{"42 \t ", {"42"}}, ScanCase{"-$FF", {"-255"}},
                                         ScanCase{"12 abc", {"12"}}, ScanCase{"", {""}}, ScanCase{" \t  ", {""}},
                                         ScanCase{"abc 12", {"?", "12"}}, ScanCase{"abc def", {"?", "?", ""}},
                                         ScanCase{"abc\tdef  ", {"?", "?", ""}}, ScanCase{"12abc 5", {"?", "5"}},
                                         ScanCase{"- 5", {"?", "5"}}, ScanCase{"$ %1", {"?", "1"}},
                                         ScanCase{"2147483648 -2147483648", {"?", "-2147483648"}},
                                         ScanCase{"one two 3 four", {"?", "?", "3"}}));

// The position a rejection leaves is right after the bad item, so the next read starts there.
TEST(ScanInteger, RejectedLeavesNextRightAfterTheItem) {
    // The blanks are at 0, 3 and 4, with ab at 1 and 2 and cd at 5 and 6.
    const std::string_view line = " ab  cd";
    const IntegerScan first = scan_integer(line, 0);
    EXPECT_EQ(first.result, IntegerScan::Result::rejected);
    // Index 3 is the blank just after ab: the blanks between items are left for the next read to
    // skip.
    EXPECT_EQ(first.next, 3u);
    const IntegerScan second = scan_integer(line, first.next);
    EXPECT_EQ(second.result, IntegerScan::Result::rejected);
    EXPECT_EQ(second.next, line.size());
    // A position equal to the line's size is a valid start and asks for a new line.
    EXPECT_EQ(scan_integer(line, second.next).result, IntegerScan::Result::need_line);
}

// Position 3 is the blank after abc, so the scan skips it and reads 12; the bad item before the
// position has no effect.
TEST(ScanInteger, StartsAtTheGivenPosition) {
    const IntegerScan scan = scan_integer("abc 12", 3);
    EXPECT_EQ(scan.result, IntegerScan::Result::number);
    EXPECT_EQ(scan.value, 12);
}

}  // namespace
}  // namespace text
