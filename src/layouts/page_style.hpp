#pragma once
// The print style sheet every page of the print view carries in its head: paper size and
// margins, "Page n of m" at the foot of each page, type size, and the rules that keep an item,
// and a section's directions with its first item, on one page.
#include <string>

#include "layouts/page_options.hpp"

namespace layouts {

std::string page_style(const PageOptions& options);

}  // namespace layouts
