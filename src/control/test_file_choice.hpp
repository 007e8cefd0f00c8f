#pragma once
#include <string_view>

#include "console/text_file.hpp"
#include "dialogue/dialogue.hpp"

namespace control {

// True when a file of that name can be opened for reading now. Opens and closes it at once;
// never stops the program for a file it cannot open.
bool file_exists(std::string_view name);

// Asks for the test file's name until one is given, has the user confirm before an existing
// file is replaced, and returns the test file created (or emptied) and open for writing.
console::TextFile choose_test_file(dialogue::Dialogue& dialogue);

}  // namespace control
