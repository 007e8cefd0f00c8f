#pragma once
// A test as a GIFT file, the plain-text question format that Moodle's question bank imports:
// one question to a paragraph, each named from the course, its kind and its number, every text
// from the user escaped and marked as plain text.
#include "exchange/export.hpp"
#include "paper/paper.hpp"

namespace exchange {

// UTF-8, LF line ends, a blank line between questions. GIFT cannot escape "->" nor the marks
// Moodle's reader uses for escaped characters ("&&058;") where a text has no format, so a
// matching section with "->" in a statement or a mark in an answer is left out, and a key
// holding either is written as an essay question; so is every item whose kind needs a key
// that it lacks and that cannot be written as an essay question. An essay's key is a comment,
// which students never see. See left_out.hpp for every line of the report.
Export render_gift(const paper::Paper& paper);

}  // namespace exchange
