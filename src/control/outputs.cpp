#include "control/outputs.hpp"

#include "console/replace_file.hpp"
#include "control/exports.hpp"
#include "control/output_names.hpp"
#include "control/pages_output.hpp"
#include "control/versions_output.hpp"
#include "layouts/render.hpp"

namespace control {

bool needs_paper(const Settings& settings) {
    return settings.key || settings.versions || settings.html || settings.gift || settings.moodle_xml || settings.qti;
}

std::vector<std::string> output_names(std::string_view test_file_name, const Settings& settings) {
    std::vector<std::string> names;
    if (settings.key) names.push_back(name_beside(test_file_name, "key"));
    if (settings.versions) {
        std::vector<std::string> versions = version_names(test_file_name, *settings.versions, settings.key);
        names.insert(names.end(), versions.begin(), versions.end());
    }
    if (settings.html) {
        // A page beside the test file and beside every text file listed so far.
        const std::size_t text_files = names.size();
        names.push_back(page_name(test_file_name));
        for (std::size_t i = 0; i < text_files; ++i) names.push_back(page_name(names[i]));
    }
    for (const std::string& name : export_names(test_file_name, settings)) names.push_back(name);
    return names;
}

std::string write_outputs(const paper::Paper& paper, std::string_view test_file_name, const Settings& settings) {
    const std::optional<layouts::PageOptions> pages = page_options(test_file_name, settings);
    if (!settings.versions) {
        if (settings.key) console::replace_file(name_beside(test_file_name, "key"), layouts::render_key(paper));
        if (pages) write_pages(paper, test_file_name, settings.key, *pages);
        return {};
    }
    // The typed test's key names the seed as the versions' keys do.
    paper::Paper typed = paper;
    typed.seed = versions_seed(*settings.versions);
    if (settings.key) console::replace_file(name_beside(test_file_name, "key"), layouts::render_key(typed));
    if (pages) write_pages(typed, test_file_name, settings.key, *pages);
    write_versions(typed, test_file_name, *settings.versions, *typed.seed, settings.key, pages);
    return settings.versions->seed ? std::string() : drawn_seed_note(*typed.seed);
}

}  // namespace control
