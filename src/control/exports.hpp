#pragma once
// The test for learning platforms: --gift writes NAME.gift and --moodle-xml NAME.xml beside
// the test file, for the typed test only (a platform shuffles on its own). An item that an
// export cannot hold is left out of it with a line on standard error, and the run's status
// says so.
#include <string>
#include <string_view>
#include <vector>

#include "control/settings.hpp"
#include "paper/paper.hpp"

namespace control {

// The status of a run that ended normally but left an item out of an export.
inline constexpr int kLeftOutStatus = 3;

// The names of the exports the settings ask for, beside a test file of that name.
std::vector<std::string> export_names(std::string_view test_file_name, const Settings& settings);

// Writes each export the settings ask for (see console::replace_file) and returns the lines
// for standard error that name what each left out ("zuftest: bio.gift: true/false 3 left out:
// it has no key"), each with its line end; empty when nothing was.
std::string write_exports(const paper::Paper& paper, std::string_view test_file_name, const Settings& settings);

}  // namespace control
