#pragma once
// A file the user names for the program to read whole before anything is shown (a question
// bank): its bytes, or why they cannot be had.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace console {

struct WholeFile {
    std::optional<std::string> bytes;
    std::string reason;  // when there are none: the system's reason, or what is wrong with it
};

// The regular file `name`, when it holds at most `max_bytes`.
WholeFile read_whole_file(std::string_view name, std::size_t max_bytes);

}  // namespace console
