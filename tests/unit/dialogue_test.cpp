// The ordinal suffix of "What is the 2nd statement?": only 1, 2 and 3 have their own.
#include "dialogue/dialogue.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

namespace dialogue {
namespace {

struct SuffixCase {
    Count n;
    std::string_view suffix;
};

void PrintTo(const SuffixCase& c, std::ostream* os) { *os << c.n; }

class OrdinalSuffix : public testing::TestWithParam<SuffixCase> {};

TEST_P(OrdinalSuffix, OnlyOneTwoAndThreeDiffer) {
    EXPECT_EQ(ordinal_suffix(GetParam().n).view(), GetParam().suffix) << "number " << GetParam().n;
}

INSTANTIATE_TEST_SUITE_P(Numbers, OrdinalSuffix,
                         testing::Values(SuffixCase{1, "st"}, SuffixCase{2, "nd"}, SuffixCase{3, "rd"},
                                         SuffixCase{4, "th"}, SuffixCase{11, "th"}, SuffixCase{12, "th"},
                                         SuffixCase{13, "th"}, SuffixCase{21, "th"}, SuffixCase{22, "th"},
                                         SuffixCase{23, "th"}, SuffixCase{101, "th"}, SuffixCase{111, "th"},
                                         SuffixCase{32768, "th"}, SuffixCase{65537, "th"}));

}  // namespace
}  // namespace dialogue

namespace dialogue {
namespace {

// The digits follow the count across every carry, up to numbers no section reaches.
TEST(ItemNumber, KeepsItsDigitsAcrossCarries) {
    ItemNumber number;
    EXPECT_EQ(number.value(), 0);
    for (std::int64_t n = 1; n <= 100'001; ++n) {
        ++number;
        ASSERT_EQ(number.value(), n);
        ASSERT_EQ(number.digits().view(), std::to_string(n));
    }
}

}  // namespace
}  // namespace dialogue
