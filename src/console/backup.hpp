#pragma once
// The simple backup of GNU tools: a file about to be replaced is first kept under its name with
// "~" added, which replaces an older file of that name. The test file replaced on a yes nobody
// typed and every file written beside the test file are kept this way.
#include <string>

namespace console {

// Renames the file of that name to NAME~. Returns 0, or the error of the rename.
int keep_as_backup(const std::string& name);

}  // namespace console
