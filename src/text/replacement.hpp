#pragma once
// U+FFFD, the character every writer puts where a byte or a character cannot stand in its
// output.
#include <string>

namespace text {

// Appends U+FFFD.
void append_replacement(std::string& out);

}  // namespace text
