#pragma once
#include "console/console.hpp"
#include "control/settings.hpp"

namespace control {

// One run of the program, from the title screen to the last key press, on the given console,
// with the settings the command line gave. Returns the exit status: 0 after the final key,
// else that of the way out taken; 2 when the answers file refuses the run before it starts
// (it cannot be opened, or its first line names a file that cannot be the test file).
int run(console::Console& console, const Settings& settings);

}  // namespace control
