#pragma once
// Answers a command line that asks for no run: the usage, the version, or a usage error. It
// comes before the console is set up, so the terminal keeps its mode, no escape sequence is
// written and no file is touched.
#include "control/options.hpp"

namespace control {

// Writes the usage or the version to standard output (0), or the usage error and a hint to
// standard error (2). When standard output cannot be written, a line on standard error says so
// and the system's error number is the status.
int answer_without_run(const Options& options);

}  // namespace control
