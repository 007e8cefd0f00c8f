#pragma once
#include "console/text_file.hpp"
#include "dialogue/dialogue.hpp"
#include "paper/paper.hpp"

namespace control {

// The eight section offers in order, each on a screen of its own, each accepted section's
// writer called with its direction line from `directions_file` (open after its header) and
// with `paper`, which it fills when it is not null.
void offer_sections(dialogue::Dialogue& dialogue, console::TextFile& directions_file, console::TextFile& test_file,
                    paper::Paper* paper);

}  // namespace control
