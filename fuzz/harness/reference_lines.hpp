#pragma once
// The lines of a text file by the plainest rule, to hold a reader against: a line ends at CR LF,
// LF or CR alone, and keeps its first 255 bytes. A last line without its end still counts; an
// empty file has no lines.
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

std::vector<std::string> reference_lines(std::string_view bytes);

}  // namespace fuzz
