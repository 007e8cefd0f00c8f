/*
 * Turns a paper into HTML pages stored under names taken from the text files, with page_options
 * deciding beforehand whether there are pages and how they are laid out.
 */
#include "control/pages_output.hpp"

#include "console/replace_file.hpp"
#include "control/output_names.hpp"
#include "control/paper_size.hpp"
#include "layouts/html_page.hpp"

namespace control {

std::string page_name(std::string_view text_file_name) { return name_with_extension(text_file_name, "html"); }

std::optional<layouts::PageOptions> page_options(std::string_view test_file_name, const Settings& settings) {
    if (!settings.html) return std::nullopt;
    // value_or evaluates its argument first, so the system's size is looked up even when the
    // settings name one.
    return layouts::PageOptions{settings.paper_size.value_or(system_paper_size()), settings.large_print,
                                std::string(test_file_name)};
}

void write_pages(const paper::Paper& paper, std::string_view text_file_name, bool with_key,
                 const layouts::PageOptions& options) {
    console::replace_file(page_name(text_file_name), layouts::render_html(paper, options));
    // The tag goes in before the extension changes: bio.txt, bio-key.txt, bio-key.html.
    if (with_key)
        console::replace_file(page_name(name_beside(text_file_name, "key")), layouts::render_html_key(paper, options));
}

}  // namespace control
