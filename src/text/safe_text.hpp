#pragma once
// How bytes a user gave are shown on a terminal or on standard error, so that none of them can act
// on the terminal: printable ASCII and well-formed UTF-8 characters as they are; C0 controls
// (Tab and newline among them) and DEL in caret form (^[ for ESC, ^I for Tab, ^? for DEL); C1
// controls (U+0080 to U+009F) and every byte that is no part of a well-formed UTF-8 character as
// \xHH escapes of the raw bytes (\xC2\x9B, \xE9). Files keep the bytes as given; this is only for
// showing them.
#include <string>
#include <string_view>

namespace text {

// Appends the safe form of `bytes` to `out`; it allocates only when `out` must grow.
void append_safe(std::string_view bytes, std::string& out);

// The safe form of `bytes`, for a message built once.
std::string safe_text(std::string_view bytes);

}  // namespace text
