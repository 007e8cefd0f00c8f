#pragma once
// How one typed character looks on a terminal: its columns and the bytes that draw it.
#include <string>
#include <string_view>

namespace console {

// Columns the character takes: 0 for combining marks, 2 for East Asian wide characters and for
// control characters (drawn as ^X), 1 for everything else, bytes that are no UTF-8 included.
int char_width(std::string_view ch);

// Appends what draws the character: the bytes themselves, or ^X for a control character.
void draw_char(std::string_view ch, std::string& out);

}  // namespace console
