#pragma once
// A file written whole beside the test file (the key file, and the like), which asks no
// question of its own. Its bytes go to a new file of the same folder first, under a name of its
// own (.zuftest-PID-N.tmp); only once they are all stored is an existing regular file of the
// name kept as NAME~ (an older NAME~ replaced) and the new file renamed into its place. So the
// name never holds part of a file: a run that fails or is stopped on the way leaves the old file
// (under its name or as NAME~) or the new one. Anything else of that name (a folder, a link to
// no file) and any failure is the automatic stop; what was written for it is removed then.
#include <string_view>

namespace console {

void replace_file(std::string_view name, std::string_view bytes);

}  // namespace console
