#pragma once
// What may name the test file: not nothing, not the answers file and not the directions file,
// which creating the test file would empty; nor a name beside which the run would write one of
// those (see outputs.hpp), or a file whose name the file system would refuse as too long, which
// would only show when the outputs are written at the end of the run.
#include <optional>
#include <string>
#include <string_view>

#include "control/settings.hpp"

namespace control {

// Why a name cannot be the test file's.
struct NameRefusal {
    std::string screen_line;  // for the dialogue: "The test file needs a name."
    std::string why;          // for a report: "is not a file name"
};

// The files are compared as console::same_file does.
std::optional<NameRefusal> refusal_of(std::string_view name, const Settings& settings);

}  // namespace control
