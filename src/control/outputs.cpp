#include "control/outputs.hpp"

#include "console/replace_file.hpp"
#include "control/exports.hpp"
#include "control/output_names.hpp"
#include "control/pages_output.hpp"
#include "layouts/render.hpp"

namespace control {

bool needs_paper(const Settings& settings) {
    return settings.key || settings.html || settings.gift || settings.moodle_xml;
}

std::vector<std::string> output_names(std::string_view test_file_name, const Settings& settings) {
    std::vector<std::string> names;
    if (settings.key) names.push_back(name_beside(test_file_name, "key"));
    if (settings.html) {
        // A page beside the test file and beside every text file listed so far.
        const std::size_t text_files = names.size();
        names.push_back(page_name(test_file_name));
        for (std::size_t i = 0; i < text_files; ++i) names.push_back(page_name(names[i]));
    }
    for (const std::string& name : export_names(test_file_name, settings)) names.push_back(name);
    return names;
}

void write_outputs(const paper::Paper& paper, std::string_view test_file_name, const Settings& settings) {
    if (settings.key) console::replace_file(name_beside(test_file_name, "key"), layouts::render_key(paper));
    if (const std::optional<layouts::PageOptions> pages = page_options(test_file_name, settings))
        write_pages(paper, test_file_name, settings.key, *pages);
}

}  // namespace control
