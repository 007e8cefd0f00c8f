#include "control/file_name.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "console/name_limit.hpp"
#include "console/same_file.hpp"
#include "console/text_file.hpp"
#include "control/outputs.hpp"
#include "directions/directions_file.hpp"

namespace control {
namespace {

// The bytes the longest of the outputs' names needs in their folder: an output that replaces a
// regular file keeps it as NAME~ first, which needs one byte more.
std::size_t longest_output_name(const std::vector<std::string>& outputs) {
    std::size_t longest = 0;
    for (const std::string& output : outputs) {
        const std::size_t backup = console::is_regular_file(output) ? 1 : 0;
        longest = std::max(longest, console::last_part_size(output) + backup);
    }
    return longest;
}

// The outputs are written in the test file's folder, under names longer than its own.
std::optional<NameRefusal> too_long_refusal(std::string_view name, const std::vector<std::string>& outputs) {
    const std::size_t longest = longest_output_name(outputs);
    const std::size_t limit = console::name_limit_beside(name);
    if (longest <= limit) return std::nullopt;
    std::string sizes = "(";
    sizes += std::to_string(longest);
    sizes += " bytes, at most ";
    sizes += std::to_string(limit);
    sizes += ')';
    NameRefusal refusal{"That name is too long for the files written beside it ",
                        "would have a file written beside it whose name is too long "};
    refusal.screen_line += sizes;
    refusal.screen_line += '.';
    refusal.why += sizes;
    return refusal;
}

}  // namespace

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
    const auto is_bank = [&settings](std::string_view file) {
        return settings.import_bank && console::same_file(file, *settings.import_bank);
    };
    if (is_answers_file(name))
        return NameRefusal{"The test file cannot be the answers file.", "is the answers file, not a test file"};
    if (is_directions_file(name))
        return NameRefusal{"The test file cannot be the directions file.", "is the directions file, not a test file"};
    if (is_bank(name))
        return NameRefusal{"The test file cannot be the question bank.", "is the question bank, not a test file"};
    const std::vector<std::string> outputs = output_names(name, settings);
    for (const std::string& output : outputs) {
        if (is_answers_file(output))
            return NameRefusal{"A file written beside that test file would be the answers file.",
                               "would have the answers file written beside it"};
        if (is_directions_file(output))
            return NameRefusal{"A file written beside that test file would be the directions file.",
                               "would have the directions file written beside it"};
        if (is_bank(output))
            return NameRefusal{"A file written beside that test file would be the question bank.",
                               "would have the question bank written beside it"};
        if (console::same_file(output, name))
            return NameRefusal{"A file written beside that test file would be the test file itself.",
                               "would have a file of its own name written beside it"};
    }
    return too_long_refusal(name, outputs);
}

}  // namespace control
