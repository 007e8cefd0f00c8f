#pragma once
// The pages a run writes with --html, --odt and --docx: beside each text file it writes, one of
// the same name with the format's extension (bio.txt: bio.html, bio.odt, bio.docx;
// bio-A-key.txt: bio-A-key.html, ...), each laid out as the print view lays out its page.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "control/settings.hpp"
#include "layouts/page_options.hpp"
#include "paper/paper.hpp"

namespace control {

// The formats asked for and the paper and type they are laid out for.
struct Pages {
    layouts::PageOptions options;
    bool html = false;
    bool odt = false;
    bool docx = false;
};

std::string page_name(std::string_view text_file_name);

// The pages asked for, for a test file of that name; none without --html, --odt or --docx.
std::optional<Pages> pages_asked(std::string_view test_file_name, const Settings& settings);

// The names of the pages beside each of those text files: the print view's pages first, then
// the ODT documents, then the DOCX documents.
std::vector<std::string> page_names(const std::vector<std::string>& text_file_names, const Pages& pages);

// The pages of a paper beside its text file of that name and, when `with_key`, the key's pages
// beside its key file.
void write_pages(const paper::Paper& paper, std::string_view text_file_name, bool with_key, const Pages& pages);

}  // namespace control
