// Columns and glyphs of single characters, from the C library's tables for C.UTF-8.
#include "text/char_width.hpp"

#include <gtest/gtest.h>

#include <string>

namespace text {
namespace {

// The bytes of one character, possibly malformed UTF-8, with the columns it fills, the bytes drawn
// for it and whether it belongs to a word.
struct CharCase {
    const char* name;
    std::string ch;
    int width;
    std::string drawn;
    bool word;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const CharCase& c, std::ostream* os) { *os << c.name; }

class CharWidth : public testing::TestWithParam<CharCase> {};

// The string given to draw_char starts empty, so the comparison sees the bytes of this one glyph
// and nothing else.
TEST_P(CharWidth, GivesColumnsGlyphAndWordClass) {
    const CharCase& c = GetParam();
    EXPECT_EQ(char_width(c.ch), c.width);
    std::string out;
    draw_char(c.ch, out);
    EXPECT_EQ(out, c.drawn);
    EXPECT_EQ(is_word_char(c.ch), c.word);
}

// U+FFFD, the replacement character, in UTF-8.
const std::string kReplacement = "\xEF\xBF\xBD";

// Width follows neither the byte count nor the glyph's length: e_acute is two bytes in one column,
// and combining_acute is two bytes in none. ASCII controls are drawn as a caret and the byte with
// bit 0x40 flipped, so tab, 0x09, gives I (0x49) and delete, 0x7f, gives ? (0x3f), two columns
// each. A C1 control, an unassigned code point and broken UTF-8 each become one replacement
// character, even the two bytes of the cut-off sequence.
INSTANTIATE_TEST_SUITE_P(
    Characters, CharWidth,
    testing::Values(CharCase{"letter", "a", 1, "a", true}, CharCase{"digit", "7", 1, "7", true},
                    CharCase{"space", " ", 1, " ", false}, CharCase{"punctuation", "-", 1, "-", false},
                    CharCase{"tab", "\t", 2, "^I", false}, CharCase{"escape", "\x1b", 2, "^[", false},
                    CharCase{"delete", "\x7f", 2, "^?", false}, CharCase{"e_acute", "\xC3\xA9", 1, "\xC3\xA9", true},
                    CharCase{"euro_sign", "\xE2\x82\xAC", 1, "\xE2\x82\xAC", false},
                    CharCase{"cjk", "\xE4\xB8\xAD", 2, "\xE4\xB8\xAD", true},
                    CharCase{"rocket", "\xF0\x9F\x9A\x80", 2, "\xF0\x9F\x9A\x80", false},
                    CharCase{"check_mark", "\xE2\x9C\x85", 2, "\xE2\x9C\x85", false},
                    CharCase{"combining_acute", "\xCC\x81", 0, "\xCC\x81", false},
                    CharCase{"zero_width_space", "\xE2\x80\x8B", 0, "\xE2\x80\x8B", false},
                    CharCase{"c1_control", "\xC2\x85", 1, kReplacement, false},
                    CharCase{"unassigned", "\xCD\xB8", 1, kReplacement, false},
                    CharCase{"stray_continuation_byte", "\xB2", 1, kReplacement, false},
                    CharCase{"stray_lead_byte", "\xE9", 1, kReplacement, false},
                    CharCase{"cut_off_sequence", "\xE4\xB8", 1, kReplacement, false}),
    [](const testing::TestParamInfo<CharCase>& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace text
