#include "control/output_plan.hpp"

#include <algorithm>
#include <iterator>

#include "control/output_names.hpp"

namespace control {
namespace {

std::string letter_tag(int version) { return std::string(1, static_cast<char>('A' + version)); }

// "key" after the paper's tag: "key" for the typed test, "A-key" for version A.
std::string key_tag(std::string_view paper_tag) {
    return paper_tag.empty() ? std::string("key") : std::string(paper_tag) + "-key";
}

// The files of one paper: its test (for a version), its key, and the documents beside both.
std::vector<PlannedOutput> paper_plan(std::string_view test_file_name, const Settings& settings,
                                      std::optional<int> version) {
    std::vector<PlannedOutput> plan;
    const std::string tag = version ? letter_tag(*version) : std::string();
    if (version) plan.push_back({name_beside(test_file_name, tag), version, false, PlannedOutput::Text{}});
    if (settings.key) plan.push_back({name_beside(test_file_name, key_tag(tag)), version, true, PlannedOutput::Text{}});
    for (const DocumentFormat& format : document_formats()) {
        if (!(settings.*format.option)) continue;
        plan.push_back({name_beside(test_file_name, tag, format.extension), version, false, &format});
        if (settings.key)
            plan.push_back({name_beside(test_file_name, key_tag(tag), format.extension), version, true, &format});
    }
    return plan;
}

}  // namespace

bool plans_outputs(const Settings& settings) {
    const auto asked = [&](const auto& format) { return settings.*format.option; };
    return settings.key || settings.versions || std::ranges::any_of(document_formats(), asked) ||
           std::ranges::any_of(export_formats(), asked);
}

std::vector<PlannedOutput> plan_outputs(std::string_view test_file_name, const Settings& settings) {
    std::vector<PlannedOutput> plan = paper_plan(test_file_name, settings, std::nullopt);
    const int versions = settings.versions ? settings.versions->count : 0;
    for (int version = 0; version < versions; ++version) {
        std::vector<PlannedOutput> files = paper_plan(test_file_name, settings, version);
        plan.insert(plan.end(), std::make_move_iterator(files.begin()), std::make_move_iterator(files.end()));
    }
    for (const ExportFormat& format : export_formats())
        if (settings.*format.option)
            plan.push_back({name_beside(test_file_name, format.tag, format.extension), std::nullopt, false, &format});
    return plan;
}

}  // namespace control
