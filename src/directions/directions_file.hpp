#pragma once
// The directions file change_directions.txt: a protected header of 16 lines, a free separator
// line, then one direction line per section in the order the sections are offered.
#include <cstddef>
#include <string_view>

#include "console/keyboard.hpp"
#include "console/screen.hpp"
#include "console/text_file.hpp"
#include "text/text.hpp"

namespace directions {

inline constexpr std::string_view kFileName = "change_directions.txt";
inline constexpr std::size_t kHeaderLines = 16;

// Line k (0-based) of the protected header, exactly as the file must hold it.
text::Text header_line(std::size_t k);

// The directions file, open for reading at its first line. An existing file is used as it is;
// otherwise it is written with its defaults, the user is told about it, and the program waits
// for a key, which stays pending for the next read.
console::TextFile open_directions(console::Screen& screen, console::Keyboard& keyboard);

// Reads the 16 header lines and the separator line: true when every header line is exactly its
// protected text. All 17 lines are read whatever is found, so the next line is the first
// direction line.
bool header_intact(console::TextFile& directions_file);

}  // namespace directions
