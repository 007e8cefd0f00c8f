#pragma once
// The shuffled versions a run writes beside the test file with --versions: bio-A.txt,
// bio-B.txt, ..., each with its key (bio-A-key.txt, ...) when the run writes keys.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "control/pages_output.hpp"
#include "control/settings.hpp"
#include "paper/paper.hpp"

namespace control {

// The seed the versions are shuffled with: the one given, or one drawn from the system.
std::uint64_t versions_seed(const Settings::Versions& versions);

// The one-line note on standard error that names a seed drawn from the system, so that the
// same versions can be made again.
std::string drawn_seed_note(std::uint64_t seed);

// The names of the versions' files beside a test file of that name, with their keys when
// `with_keys`.
std::vector<std::string> version_names(std::string_view test_file_name, const Settings::Versions& versions,
                                       bool with_keys);

// Writes the versions of `typed` shuffled from `seed`, and their keys when `with_keys`; with
// `pages`, the pages asked for beside each of those files as well.
void write_versions(const paper::Paper& typed, std::string_view test_file_name, const Settings::Versions& versions,
                    std::uint64_t seed, bool with_keys, const std::optional<Pages>& pages);

}  // namespace control
