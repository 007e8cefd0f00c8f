#include "control/file_name.hpp"

#include <string>

#include "console/same_file.hpp"
#include "control/outputs.hpp"
#include "directions/directions_file.hpp"

namespace control {

std::optional<NameRefusal> refusal_of(std::string_view name, const Settings& settings) {
    // An empty name names no file.
    if (name.empty()) return NameRefusal{"The test file needs a name.", "is not a file name"};
    const std::string_view answers_file = settings.answers_file ? std::string_view(*settings.answers_file) : "";
    const auto is_answers_file = [&](std::string_view file) {
        return !answers_file.empty() && console::same_file(file, answers_file);
    };
    const auto is_directions_file = [](std::string_view file) {
        return console::same_file(file, directions::kFileName);
    };
    if (is_answers_file(name))
        return NameRefusal{"The test file cannot be the answers file.", "is the answers file, not a test file"};
    if (is_directions_file(name))
        return NameRefusal{"The test file cannot be the directions file.", "is the directions file, not a test file"};
    for (const std::string& output : output_names(name, settings)) {
        if (is_answers_file(output))
            return NameRefusal{"A file written beside that test file would be the answers file.",
                               "would have the answers file written beside it"};
        if (is_directions_file(output))
            return NameRefusal{"A file written beside that test file would be the directions file.",
                               "would have the directions file written beside it"};
        if (console::same_file(output, name))
            return NameRefusal{"A file written beside that test file would be the test file itself.",
                               "would have a file of its own name written beside it"};
    }
    return std::nullopt;
}

}  // namespace control
