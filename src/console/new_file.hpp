#pragma once
// A file made anew with the bytes it holds (the copy of an answers file that --explain replays).
#include <optional>
#include <string>
#include <string_view>

namespace console {

// Makes the file `name`, which must not exist, holding `bytes`: nothing, or the system's reason.
std::optional<std::string> write_new_file(std::string_view name, std::string_view bytes);

}  // namespace console
