#pragma once
// What the console knows of one typed character (one to four bytes, as the line editor keeps
// it): the columns it takes on a terminal, the bytes that draw it safely, and whether word
// motions count it as part of a word. Widths and classes come from the C library's tables for
// the built-in C.UTF-8 locale, whatever locale the environment names.
#include <string>
#include <string_view>

namespace text {

// Columns the character takes: 2 for a control character (drawn as ^X), 1 for a byte that is no
// well-formed UTF-8 and for a code point the tables do not call printable (both drawn as U+FFFD),
// else what the tables say: 0 for combining marks and zero-width characters, 2 for East Asian
// wide characters and emoji, 1 for the rest.
int char_width(std::string_view ch);

// Appends what draws the character: ^X for a control character, U+FFFD for a byte that is no
// well-formed UTF-8 or a code point that is not printable (C1 controls among them), else the
// character's own bytes. No byte a user typed can reach the terminal as a control sequence.
void draw_char(std::string_view ch, std::string& out);

// A letter or a digit, in any script: what word motions step over.
bool is_word_char(std::string_view ch);

}  // namespace text
