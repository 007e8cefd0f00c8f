#pragma once
// A test as an IMS QTI 1.2 package, the "QTI .zip file" that Canvas imports (and Brightspace,
// Schoology and the others that read QTI 1.2): a zip of an IMS content package's manifest and
// the one assessment it names.
#include <string>
#include <string_view>

#include "exchange/export.hpp"
#include "paper/paper.hpp"

namespace exchange {

// The assessment's title: the course and the topic that are not blank, joined by " – "
// ("Biology 101 – Cells"); `test_name` when both are blank or the test has no header.
std::string qti_title(const paper::Paper& paper, std::string_view test_name);

// The package's bytes, the same for the same test: its identifiers are made from its contents
// (no clock, nothing random), so that two tests never share one and the same test imported
// again has the same. What it left out is that of the assessment (see render_qti_assessment).
Export render_qti(const paper::Paper& paper, std::string_view test_name);

}  // namespace exchange
