#include "control/outputs.hpp"

#include "console/replace_file.hpp"
#include "control/exports.hpp"
#include "control/output_names.hpp"
#include "control/paper_size.hpp"
#include "layouts/html_page.hpp"
#include "layouts/render.hpp"

namespace control {
namespace {

// The print view's page beside a text file: the same name with .html for its extension.
std::string page_name(std::string_view text_file_name) { return name_with_extension(text_file_name, "html"); }

}  // namespace

bool needs_paper(const Settings& settings) {
    return settings.key || settings.html || settings.gift || settings.moodle_xml;
}

std::vector<std::string> output_names(std::string_view test_file_name, const Settings& settings) {
    std::vector<std::string> names;
    if (settings.key) names.push_back(name_beside(test_file_name, "key"));
    if (settings.html) {
        names.push_back(page_name(test_file_name));
        if (settings.key) names.push_back(page_name(name_beside(test_file_name, "key")));
    }
    for (const std::string& name : export_names(test_file_name, settings)) names.push_back(name);
    return names;
}

void write_outputs(const paper::Paper& paper, std::string_view test_file_name, const Settings& settings) {
    if (settings.key) console::replace_file(name_beside(test_file_name, "key"), layouts::render_key(paper));
    if (settings.html) {
        const layouts::PageOptions options{settings.paper_size.value_or(system_paper_size()), settings.large_print,
                                           std::string(test_file_name)};
        console::replace_file(page_name(test_file_name), layouts::render_html(paper, options));
        if (settings.key)
            console::replace_file(page_name(name_beside(test_file_name, "key")),
                                  layouts::render_html_key(paper, options));
    }
}

}  // namespace control
