// Walking the characters of a text: every byte lands in exactly one character, and a byte that
// starts no well-formed character stands alone.
#include "text/utf8.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace text {
namespace {

// characters lists the expected pieces in order. Joined together they give bytes again, so a new
// row must neither drop a byte nor use one twice.
struct WalkCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> characters;
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class Utf8Walk : public testing::TestWithParam<WalkCase> {};

// Each piece is a view, so it is copied into a string to compare with the expected vector by
// content.
TEST_P(Utf8Walk, CutsTextIntoCharacters) {
    const WalkCase& c = GetParam();
    std::vector<std::string> got;
    for (const std::string_view ch : utf8::characters(c.bytes)) got.emplace_back(ch);
    EXPECT_EQ(got, c.characters);
}

// E2 82 is two thirds of a three-byte character, so each of its bytes comes out alone. The NUL row
// passes its length, 3, because a plain literal would end the text after "a".
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Walk,
    testing::Values(WalkCase{"empty", "", {}}, WalkCase{"ascii", "ab", {"a", "b"}},
                    WalkCase{"two_to_four_bytes",
                             "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x9A\x80",
                             {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x9A\x80"}},
                    WalkCase{"cut_off_at_the_end", "a\xE2\x82", {"a", "\xE2", "\x82"}},
                    WalkCase{"stray_continuation", "\x80z", {"\x80", "z"}},
                    WalkCase{
                        "overlong_and_surrogate", "\xC0\xAF\xED\xA0\x80", {"\xC0", "\xAF", "\xED", "\xA0", "\x80"}},
                    WalkCase{"nul_inside", std::string("a\0b", 3), {"a", std::string(1, '\0'), "b"}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace text
