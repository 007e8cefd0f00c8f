#pragma once
// The directions file change_directions.txt: a protected header of 16 lines, a free separator
// line, then one direction line per section in the order the sections are offered.
#include <cstddef>
#include <string_view>

#include "console/hand_over.hpp"
#include "console/text_file.hpp"
#include "text/text.hpp"

namespace directions {

inline constexpr std::string_view kFileName = "change_directions.txt";
inline constexpr std::size_t kHeaderLines = 16;

// Line k (0-based) of the protected header, exactly as the file must hold it.
text::Text header_line(std::size_t k);

// Writes the directions file with its defaults where there is none: true when it did. An
// existing file is used as it is; one that exists but cannot be read holds the user's edits: it
// is reported (the automatic stop, with its reason), not replaced.
bool write_defaults_if_missing();

// The directions file, open for reading at its first line (see TextFile::open_for_reading).
console::TextFile open_directions(const console::HandOvers& hand_overs);

// Reads the 16 header lines and the separator line: true when every header line is exactly its
// protected text. All 17 lines are read whatever is found, so the next line is the first
// direction line.
bool header_intact(console::TextFile& directions_file);

}  // namespace directions
