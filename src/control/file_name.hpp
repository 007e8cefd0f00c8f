#pragma once
// What may name the test file: not nothing, not the answers file and not the directions file,
// which creating the test file would empty. Nor a name beside which the run would write (see
// output_plan.hpp) or keep as a backup NAME~ one of those files or the test file itself, or two
// files of one name; nor one where a folder or anything else that is no regular file stands
// under the name of a file to write, or whose files' names the file system would refuse as too
// long: both would only show when the outputs are written at the end of the run.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "control/settings.hpp"

namespace control {

// Why a name cannot be the test file's.
struct NameRefusal {
    std::string screen_line;  // for the dialogue: "The test file needs a name."
    std::string why;          // for a report: "is not a file name"
    std::string file;         // the file the screen line names after it, if any (shown safely)
};

// Whether an existing test file of that name would be kept as NAME~ before it is replaced: on
// a yes from a file or a pipe.
enum class TestFileBackup : std::uint8_t { none, kept };

// The files are compared as console::same_file does.
std::optional<NameRefusal> refusal_of(std::string_view name, const Settings& settings,
                                      TestFileBackup backup = TestFileBackup::none);

}  // namespace control
