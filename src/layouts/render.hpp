#pragma once
// A whole paper rendered into bytes, each line ending in CR LF.
#include <string>

#include "paper/paper.hpp"

namespace layouts {

// The test file: for a paper that a dialogue filled, with no answer refused, the very bytes
// that the dialogue wrote. A version begins with the line "Version A" (B, ...).
std::string render_test(const paper::Paper& paper);

// The answer key: the header's texts, the title line ("ANSWER KEY", or "ANSWER KEY, Version A"
// for a version; then "Seed: N" when the versions were shuffled with one), then each kind of
// section that has items, under its name in capitals, each item by its number with its key
// and its points, and the total when any points were given.
std::string render_key(const paper::Paper& paper);

}  // namespace layouts
