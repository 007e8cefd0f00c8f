#pragma once
#include <string_view>

#include "console/text_file.hpp"
#include "control/settings.hpp"
#include "dialogue/dialogue.hpp"

namespace control {

// True when a file of that name can be opened for reading now. Opens and closes it at once;
// never stops the program for a file it cannot open.
bool file_exists(std::string_view name);

struct TestFileRules {
    const Settings& settings;  // the run's answers file, and what it writes beside the test file
    // The name comes from the answers file, checked before the run began: the test file is made
    // anew without the overwrite question.
    bool resuming = false;
};

// Asks for the test file's name until one is given that may be used (see refusal_of), has the
// user confirm before an existing file is replaced, and returns the test file created (or
// emptied) and open for writing. Of these answers only the name used is recorded, once the
// file is made.
console::TextFile choose_test_file(dialogue::Dialogue& dialogue, const TestFileRules& rules);

}  // namespace control
