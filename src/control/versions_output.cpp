#include "control/versions_output.hpp"

#include "console/replace_file.hpp"
#include "console/system_seed.hpp"
#include "control/output_names.hpp"
#include "control/pages_output.hpp"
#include "layouts/render.hpp"
#include "paper/versions.hpp"

namespace control {
namespace {

// Counts from 0: 0 gives A and 25 gives Z, the last number that still gives a letter.
std::string letter_tag(int number) { return std::string(1, static_cast<char>('A' + number)); }

}  // namespace

std::uint64_t versions_seed(const Settings::Versions& versions) {
    return versions.seed ? *versions.seed : console::system_seed();
}

std::string drawn_seed_note(std::uint64_t seed) {
    return "zuftest: the versions were shuffled with --seed " + std::to_string(seed) + '\n';
}

// Builds the names as write_versions does, from the same tags; a change to one has to be made in
// both, or the names listed are not those written. Pages of the print view are not listed.
std::vector<std::string> version_names(std::string_view test_file_name, const Settings::Versions& versions,
                                       bool with_keys) {
    std::vector<std::string> names;
    for (int number = 0; number < versions.count; ++number) {
        names.push_back(name_beside(test_file_name, letter_tag(number)));
        if (with_keys) names.push_back(name_beside(test_file_name, letter_tag(number) + "-key"));
    }
    return names;
}

void write_versions(const paper::Paper& typed, std::string_view test_file_name, const Settings::Versions& versions,
                    std::uint64_t seed, bool with_keys, const std::optional<layouts::PageOptions>& pages) {
    // One version at a time: drawn, written and let go before the next is drawn.
    paper::VersionDrawer drawer(typed, versions.shuffle, seed);
    for (int number = 0; number < versions.count; ++number) {
        const paper::Paper version = drawer.next();
        const std::string tag = letter_tag(number);
        console::replace_file(name_beside(test_file_name, tag), layouts::render_test(version));
        if (with_keys) console::replace_file(name_beside(test_file_name, tag + "-key"), layouts::render_key(version));
        if (pages) write_pages(version, name_beside(test_file_name, tag), with_keys, *pages);
    }
}

}  // namespace control
