#pragma once
// What may name the test file: not nothing, not the answers file and not the directions file,
// which creating the test file would empty; nor a name beside which the run would write one of
// those (see outputs.hpp).
#include <optional>
#include <string_view>

#include "control/settings.hpp"

namespace control {

// Why a name cannot be the test file's.
struct NameRefusal {
    std::string_view screen_line;  // for the dialogue: "The test file needs a name."
    std::string_view why;          // for a report: "is not a file name"
};

// The files are compared as console::same_file does.
std::optional<NameRefusal> refusal_of(std::string_view name, const Settings& settings);

}  // namespace control
