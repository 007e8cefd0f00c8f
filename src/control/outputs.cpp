#include "control/outputs.hpp"

#include <algorithm>
#include <optional>
#include <variant>
#include <vector>

#include "console/messages.hpp"
#include "console/replace_file.hpp"
#include "console/system_seed.hpp"
#include "control/output_plan.hpp"
#include "control/paper_size.hpp"
#include "layouts/render.hpp"
#include "paper/versions.hpp"
#include "text/safe_text.hpp"

namespace control {
namespace {

// The documents' paper and type, for a test file of that name; none when no document is asked.
std::optional<layouts::PageOptions> page_options(std::string_view test_file_name, const Settings& settings) {
    const auto asked = [&](const DocumentFormat& format) { return settings.*format.option; };
    if (!std::ranges::any_of(document_formats(), asked)) return std::nullopt;
    return layouts::PageOptions{settings.paper_size.value_or(system_paper_size()), settings.large_print,
                                std::string(test_file_name)};
}

// A planned output's bytes, and what they leave out, from the paper it shows.
exchange::Export rendered(const PlannedOutput& output, const paper::Paper& paper,
                          const std::optional<layouts::PageOptions>& pages) {
    if (const auto* exported = std::get_if<const ExportFormat*>(&output.form)) return (*exported)->render(paper);
    if (const auto* document = std::get_if<const DocumentFormat*>(&output.form)) {
        const DocumentFormat& format = **document;
        return {output.key ? format.render_key(paper, *pages) : format.render_test(paper, *pages), {}};
    }
    return {output.key ? layouts::render_key(paper) : layouts::render_test(paper), {}};
}

// "zuftest: bio.gift: true/false 3 left out: it has no key", a line for each.
std::string left_out_notes(std::string_view name, const std::vector<std::string>& left_out) {
    std::string notes;
    for (const std::string& line : left_out) notes += console::message(text::safe_text(name) + ": " + line) + '\n';
    return notes;
}

}  // namespace

bool needs_paper(const Settings& settings) { return plans_outputs(settings); }

std::uint64_t versions_seed(const Settings::Versions& versions) {
    return versions.seed ? *versions.seed : console::system_seed();
}

std::string drawn_seed_note(std::uint64_t seed) {
    return console::message("the versions were shuffled with --seed " + std::to_string(seed)) + '\n';
}

OutputNotes write_outputs(const paper::Paper& paper, std::string_view test_file_name, const Settings& settings) {
    OutputNotes notes;
    // With versions, the typed test's key names the seed as the versions' keys do.
    std::optional<paper::Paper> seeded;
    std::optional<paper::VersionDrawer> drawer;
    if (settings.versions) {
        seeded.emplace(paper);
        seeded->seed = versions_seed(*settings.versions);
        drawer.emplace(*seeded, settings.versions->shuffle, *seeded->seed);
        if (!settings.versions->seed) notes.seed = drawn_seed_note(*seeded->seed);
    }
    const paper::Paper& typed = seeded ? *seeded : paper;
    const std::optional<layouts::PageOptions> pages = page_options(test_file_name, settings);
    // The plan lists each version's files together, from A on: one version is held at a time,
    // drawn when its first file is written and let go before the next is drawn.
    std::optional<paper::Paper> version;
    int drawn = -1;
    for (const PlannedOutput& output : plan_outputs(test_file_name, settings)) {
        while (output.version && drawn < *output.version) {
            version.reset();
            version.emplace(drawer->next());
            ++drawn;
        }
        const exchange::Export made = rendered(output, output.version ? *version : typed, pages);
        console::replace_file(output.name, made.bytes);
        notes.left_out += left_out_notes(output.name, made.left_out);
    }
    return notes;
}

}  // namespace control
