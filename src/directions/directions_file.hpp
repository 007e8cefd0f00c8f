#pragma once
// The directions file change_directions.txt: a protected header of 16 lines, a free separator
// line, then one direction line per section in the order the sections are offered.
#include <array>
#include <cstdint>
#include <string_view>

#include "console/text.hpp"
#include "console/text_file.hpp"

namespace directions {

inline constexpr std::string_view FILE_NAME = "change_directions.txt";
inline constexpr std::size_t HEADER_LINES = 16;

// Line k (0-based) of the protected header, exactly as the file must hold it.
console::Text header_line(std::size_t k);

// Makes sure CHEKFILE (bound to the directions file) is open for reading at its first line:
// an existing file is used as it is; otherwise the file is written with its defaults, the user
// is told about it, and the program waits for a key, which stays pending.
void FILECHECK(console::TextFile& CHEKFILE);

// Reads the 16 header lines and the separator line; OUT_WA becomes 1 when any header line
// differs from its protected text. All 17 lines are read whatever is found.
void check_header(console::TextFile& CHEKFILE, console::Text& QUESTION_INPUT, std::int16_t& OUT_WA);

}  // namespace directions
