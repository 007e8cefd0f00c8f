#pragma once
// A small settings file of the system read whole, for a setting that has a default: anything
// that goes wrong (no such file, not a regular file, a failed read) gives none, never a stop.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace console {

// At most max_bytes of the regular file `name`.
std::optional<std::string> read_small_file(std::string_view name, std::size_t max_bytes);

}  // namespace console
