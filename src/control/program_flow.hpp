#pragma once
#include "console/console.hpp"
#include "control/settings.hpp"

namespace control {

// What a run tells as it goes to whoever lists what it asked (--explain).
class RunWatcher {
public:
    virtual ~RunWatcher() = default;
    // The title screen is drawn; the questions follow.
    virtual void title_drawn() = 0;
    // The sections are done; the key part's questions follow (--key).
    virtual void key_part_begins() = 0;
};

// One run of the program, from the title screen to the last key press, on the given console,
// with the settings the command line gave. Returns the exit status: 0 after the final key,
// else that of the way out taken; 2 when the answers file refuses the run before it starts
// (it cannot be opened, or its first line names a file that cannot be the test file).
// `watcher`, if any, is told of the run's course.
int run(console::Console& console, const Settings& settings, RunWatcher* watcher = nullptr);

}  // namespace control
