#pragma once
// The ways out of a run. Each hands every buffered output to the operating system, gives the
// terminal back its mode, its visible cursor and its own colour, reports, and returns the
// run's exit status: 0 after a normal end, else the status of the first failure (the system's
// error number for the automatic stop, 1 when the input ended, 128 + n for signal n). A
// failure of the last hand-over is reported too.
#include "console/console.hpp"
#include "console/stop.hpp"

namespace console {

int end_normally(Console& console);
int end_for(Console& console, const Stop& stop);

}  // namespace console
