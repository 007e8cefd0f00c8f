#include "control/outputs.hpp"

#include "console/replace_file.hpp"
#include "control/exports.hpp"
#include "control/output_names.hpp"
#include "layouts/render.hpp"

namespace control {

bool needs_paper(const Settings& settings) { return settings.key || settings.gift || settings.moodle_xml; }

std::vector<std::string> output_names(std::string_view test_file_name, const Settings& settings) {
    std::vector<std::string> names;
    if (settings.key) names.push_back(name_beside(test_file_name, "key"));
    for (const std::string& name : export_names(test_file_name, settings)) names.push_back(name);
    return names;
}

void write_outputs(const paper::Paper& paper, std::string_view test_file_name, const Settings& settings) {
    if (settings.key) console::replace_file(name_beside(test_file_name, "key"), layouts::render_key(paper));
}

}  // namespace control
