#pragma once
// What every page of the print view shares: the document around its body, its title, the
// header block of the test.
#include <cstddef>
#include <string>
#include <string_view>

#include "layouts/markup.hpp"
#include "layouts/page_options.hpp"
#include "paper/paper.hpp"

namespace layouts {

// The page's title: the course title and the topic as the header gives them, else the test
// file's name; then the version, and `what` (such as "Answer key") when not empty.
std::string page_title(const paper::Paper& paper, const PageOptions& options, std::string_view what);

// The doctype, the head (character set, title, style sheet) and the body's start tag.
void open_page(Markup& page, std::string_view title, const PageOptions& options);
void close_page(Markup& page);

// The course title with the date beside it and the topic under them, when the test has a
// header; "Version A" when the paper is a version.
void write_header(Markup& page, const paper::Paper& paper);

}  // namespace layouts
