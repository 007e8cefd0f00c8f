#pragma once
// A file read whole into memory, or written whole anew, with the system's reason when that
// fails. For a file the user names that a run only looks at (--explain): opened without
// blocking, so that a device or FIFO of that name hangs nothing before it is refused, and never
// as the controlling terminal.
#include <optional>
#include <string>
#include <string_view>

namespace console {

struct WholeFile {
    std::string bytes;
    std::optional<std::string> failure;  // why it could not be read: the system's reason, or
                                         // that it is no regular file
};

WholeFile read_whole_file(std::string_view name);

// Makes the file `name`, which must not exist, holding `bytes`: nothing, or why it failed.
std::optional<std::string> write_new_file(std::string_view name, std::string_view bytes);

}  // namespace console
