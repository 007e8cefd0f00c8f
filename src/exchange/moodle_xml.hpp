#pragma once
// A test in Moodle's XML question format, which keeps what GIFT cannot: each question's grade
// from the key's points, the essay's number of lines, the teacher's order of the possible
// answers.
#include "exchange/export.hpp"
#include "paper/paper.hpp"

namespace exchange {

// A well-formed UTF-8 document, every text from the user escaped and marked as plain text.
// An item whose kind needs a key that it lacks, and that cannot be written as an essay
// question, is left out.
Export render_moodle_xml(const paper::Paper& paper);

}  // namespace exchange
