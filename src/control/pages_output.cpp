#include "control/pages_output.hpp"

#include "console/replace_file.hpp"
#include "control/output_names.hpp"
#include "control/paper_size.hpp"
#include "layouts/html_page.hpp"
#include "layouts/word_documents.hpp"

namespace control {
namespace {

std::string odt_name(std::string_view text_file_name) { return name_with_extension(text_file_name, "odt"); }
std::string docx_name(std::string_view text_file_name) { return name_with_extension(text_file_name, "docx"); }

}  // namespace

std::string page_name(std::string_view text_file_name) { return name_with_extension(text_file_name, "html"); }

std::optional<Pages> pages_asked(std::string_view test_file_name, const Settings& settings) {
    if (!settings.html && !settings.odt && !settings.docx) return std::nullopt;
    return Pages{layouts::PageOptions{settings.paper_size.value_or(system_paper_size()), settings.large_print,
                                      std::string(test_file_name)},
                 settings.html, settings.odt, settings.docx};
}

std::vector<std::string> page_names(const std::vector<std::string>& text_file_names, const Pages& pages) {
    std::vector<std::string> names;
    for (const auto& [asked, name_of] :
         {std::pair{pages.html, &page_name}, std::pair{pages.odt, &odt_name}, std::pair{pages.docx, &docx_name}})
        if (asked)
            for (const std::string& text_file : text_file_names) names.push_back(name_of(text_file));
    return names;
}

void write_pages(const paper::Paper& paper, std::string_view text_file_name, bool with_key, const Pages& pages) {
    const std::string key_file_name = name_beside(text_file_name, "key");
    if (pages.html) {
        console::replace_file(page_name(text_file_name), layouts::render_html(paper, pages.options));
        if (with_key) console::replace_file(page_name(key_file_name), layouts::render_html_key(paper, pages.options));
    }
    if (pages.odt) {
        console::replace_file(odt_name(text_file_name), layouts::render_odt(paper, pages.options));
        if (with_key) console::replace_file(odt_name(key_file_name), layouts::render_odt_key(paper, pages.options));
    }
    if (pages.docx) {
        console::replace_file(docx_name(text_file_name), layouts::render_docx(paper, pages.options));
        if (with_key) console::replace_file(docx_name(key_file_name), layouts::render_docx_key(paper, pages.options));
    }
}

}  // namespace control
