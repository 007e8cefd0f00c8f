#pragma once
// A file written whole beside the test file (the key file, and the like), which asks no
// question of its own: an existing regular file of its name is first kept as NAME~ (an older
// NAME~ replaced), then the file is made anew, written and closed. Anything else of that name
// (a folder, a link to no file) and any failure is the automatic stop.
#include <string_view>

namespace console {

void replace_file(std::string_view name, std::string_view bytes);

}  // namespace console
