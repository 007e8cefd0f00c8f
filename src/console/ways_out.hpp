#pragma once
// The ways out of a run. Each hands every buffered output to the operating system, takes the
// terminal's answer to a question it has not answered yet (waiting for it until the start-up's
// time for a late answer is over), gives the terminal back its mode, its visible cursor and its
// own colour, reports, and returns the
// run's exit status: 0 after a normal end, else the status of the first failure (the system's
// error number for the automatic stop, 1 when the input ended, 128 + n for signal n). A
// failure of the last hand-over is reported too.
#include <string_view>

#include "console/console.hpp"
#include "console/stop.hpp"

namespace console {

// `notes`: lines for standard error that the normal end has to say, each with its line end;
// `status`: the normal end's status, unless the last hand-over fails.
int end_normally(Console& console, std::string_view notes = {}, int status = 0);
int end_for(Console& console, const Stop& stop);
// A run refused before anything was shown: the terminal's own mode back, `line` (without its
// line end) on standard error, and the status of a usage error.
int end_before_start(Console& console, std::string_view line);

}  // namespace console
