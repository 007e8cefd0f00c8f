#pragma once
// The files a run writes beside the test file, from the paper the section writers filled, as
// the plan of outputs (output_plan.hpp) lists them: the key file with --key, the shuffled
// versions with --versions, the documents beside each text file (--html) and the exports
// (--gift, --moodle-xml).
#include <cstdint>
#include <string>
#include <string_view>

#include "control/settings.hpp"
#include "paper/paper.hpp"

namespace control {

// The status of a run that ended normally but left an item out of an export.
inline constexpr int kLeftOutStatus = 3;

// True when an output needs the test as data; otherwise no paper is kept at all.
bool needs_paper(const Settings& settings);

// The seed the versions are shuffled with: the one given, or one drawn from the system.
std::uint64_t versions_seed(const Settings::Versions& versions);

// The one-line note on standard error that names a seed drawn from the system, so that the
// same versions can be made again.
std::string drawn_seed_note(std::uint64_t seed);

// What the outputs have to say on standard error at the normal end, each line with its end.
struct OutputNotes {
    // What each export left out: "zuftest: bio.gift: true/false 3 left out: it has no key".
    std::string left_out;
    std::string seed;  // the seed drawn for the versions, when none was given
};

// Writes each planned output (see console::replace_file).
OutputNotes write_outputs(const paper::Paper& paper, std::string_view test_file_name, const Settings& settings);

}  // namespace control
