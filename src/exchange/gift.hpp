#pragma once
// A test as a GIFT file, the plain-text question format that Moodle's question bank imports:
// one question to a paragraph, each named from the course, its kind and its number, every text
// from the user escaped and marked as plain text.
#include "exchange/export.hpp"
#include "paper/paper.hpp"

namespace exchange {

// UTF-8, LF line ends, a blank line between questions. GIFT cannot escape "->", so a matching
// section with "->" in a statement is left out; so is every item whose kind needs a key that
// it lacks and that cannot be written as an essay question.
Export render_gift(const paper::Paper& paper);

}  // namespace exchange
