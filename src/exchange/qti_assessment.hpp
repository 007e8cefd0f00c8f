#pragma once
// A test as an IMS QTI 1.2 assessment, the document inside a QTI package: each section of the
// test a section of the assessment, its direction line first as a text-only item (a matching
// question has it as its own text), then one item for each question, with the fields Canvas reads (its question type,
// its points) and the standard response processing every other reader scores by.
#include <string_view>

#include "exchange/export.hpp"
#include "paper/paper.hpp"

namespace exchange {

// A well-formed UTF-8 document, valid against the QTI 1.2 DTD, every text from the user plain
// text. `title` names the assessment; `ident` is its identifier and begins every other one, so
// that the items of two tests never share one. An item whose kind needs a key that it lacks,
// and that cannot be written as an essay question, is left out; the essays' keys are left out
// too, since the platforms show feedback to the students.
Export render_qti_assessment(const paper::Paper& paper, std::string_view title, std::string_view ident);

}  // namespace exchange
