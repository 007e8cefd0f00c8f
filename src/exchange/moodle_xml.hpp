#pragma once
// A test in Moodle's XML question format, which keeps what GIFT cannot: each question's grade
// from the key's points, the essay's answer box, the teacher's order of the possible answers
// and which of them must keep their place when a quiz shuffles.
#include "exchange/export.hpp"
#include "paper/paper.hpp"

namespace exchange {

// A well-formed UTF-8 document, every text from the user in CDATA and marked as plain text.
// Left out, as left_out.hpp words it: an item whose kind needs a key that it lacks and that
// cannot be written as an essay question, a multiple-choice question with one possible answer
// (Moodle stops the whole import at it), and a matching section whose grade Moodle cannot
// store.
Export render_moodle_xml(const paper::Paper& paper);

}  // namespace exchange
