#include "control/file_name.hpp"

#include "console/same_file.hpp"
#include "directions/directions_file.hpp"

namespace control {

std::optional<NameRefusal> refusal_of(std::string_view name, std::string_view answers_file) {
    // An empty name names no file.
    if (name.empty()) return NameRefusal{"The test file needs a name.", "is not a file name"};
    if (!answers_file.empty() && console::same_file(name, answers_file))
        return NameRefusal{"The test file cannot be the answers file.", "is the answers file, not a test file"};
    if (console::same_file(name, directions::kFileName))
        return NameRefusal{"The test file cannot be the directions file.", "is the directions file, not a test file"};
    return std::nullopt;
}

}  // namespace control
