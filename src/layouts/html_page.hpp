#pragma once
// The print view: a test (or a version of it) as one self-contained HTML page that a browser
// prints as it is, and its key as another. Neither page holds a script or fetches anything.
#include <string>

#include "layouts/page_options.hpp"
#include "paper/paper.hpp"

namespace layouts {

// The test's page: header and name line, then each section with its directions and items,
// answer blanks, matching columns, room for short answers and ruled lines for essays.
std::string render_html(const paper::Paper& paper, const PageOptions& options);

// The key's page: each item's number and right answer, section by section, in a compact table.
std::string render_html_key(const paper::Paper& paper, const PageOptions& options);

}  // namespace layouts
