/*
 * Works out a character's columns and the bytes that draw it. char_width() settles control
 * characters and single or malformed bytes first, and only whole longer sequences are decoded and
 * looked up in the range tables. Both functions use is_control(), so the two columns counted match
 * the two characters drawn.
 */
#include "console/char_width.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "console/utf8.hpp"

namespace console {
namespace {

// Both ends belong to the range.
struct Range {
    char32_t first, last;
};

// Combining marks and other characters that take no column of their own.
constexpr std::array<Range, 12> ZERO_WIDTH{{
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x0610, 0x061A}, {0x064B, 0x065F},
    {0x0E31, 0x0E3A}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200B, 0x200F}, {0x20D0, 0x20FF},
    {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
}};

// Characters that take two columns (East Asian wide and full-width forms, emoji).
constexpr std::array<Range, 15> DOUBLE_WIDTH{{
    {0x1100, 0x115F}, {0x231A, 0x231B}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF}, {0xA000, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F},
    {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x3FFFD},
}};

bool in(char32_t c, const auto& ranges) {
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [c](const Range& r) { return c >= r.first && c <= r.last; });
}

// Reads ch[0] before the size, so callers must rule out an empty view first.
bool is_control(std::string_view ch) {
    const auto b = static_cast<unsigned char>(ch[0]);
    return ch.size() == 1 && (b < 0x20 || b == 0x7F);
}

}  // namespace

int char_width(std::string_view ch) {
    if (ch.empty()) return 0;
    if (is_control(ch)) return 2;
    if (ch.size() < 2 || utf8::char_length(ch) != ch.size()) return 1;
    const char32_t c = utf8::decode(ch);
    if (in(c, ZERO_WIDTH)) return 0;
    if (in(c, DOUBLE_WIDTH)) return 2;
    return 1;
}

void draw_char(std::string_view ch, std::string& out) {
    if (ch.empty()) return;
    if (is_control(ch)) {
        out += '^';
        // Flipping this bit turns 0x01 into 'A' and 0x7F into '?', giving ^A and ^?.
        out += static_cast<char>(ch[0] ^ 0x40);
        return;
    }
    out.append(ch);
}

}  // namespace console
