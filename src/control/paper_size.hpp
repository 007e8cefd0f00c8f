#pragma once
// The paper the print view is laid out for when the command line does not say: the system's,
// found as Debian's paper tools find it. The PAPERSIZE variable names a paper; else the first
// word of /etc/papersize (lines that start with '#' are comments); else the locale's LC_PAPER
// gives its width and height. A name or size other than A4's or letter's is passed over, and A4
// is the paper when nothing says.
#include <optional>
#include <string_view>

#include "layouts/page_options.hpp"

namespace control {

// "a4" or "letter", in either case.
std::optional<layouts::PaperSize> paper_size_named(std::string_view name);
// The paper a papersize file names.
std::optional<layouts::PaperSize> paper_size_in_file(std::string_view text);
// The paper of these dimensions in millimetres, as the locale gives them.
std::optional<layouts::PaperSize> paper_size_measured(int width_mm, int height_mm);

layouts::PaperSize system_paper_size();

}  // namespace control
