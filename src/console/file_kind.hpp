#pragma once
// What stands under a name in the file system now, as a file about to be written there sees it:
// nothing, a regular file (or a link to one), a folder (or a link to one), or anything else (a
// link to nothing, a FIFO, a device, a socket).
#include <cstdint>
#include <string_view>

namespace console {

enum class FileKind : std::uint8_t { none, regular, folder, other };

// A name the system cannot look up (too long, under a missing folder) has none.
FileKind file_kind(std::string_view name);

}  // namespace console
