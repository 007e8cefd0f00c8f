#pragma once
// --explain FILE: what each line of an answers file answers. The file is replayed by the run
// itself, as `--key --answers FILE` replays it, but in a private temporary folder: its lines
// are read into memory first and replayed from a copy, the directions file there has the
// defaults, standard input gives nothing, and the screen and standard error go to files that
// are read back as the run goes. Right before each line is replayed, the question the screen
// shows is noted for it. Every file the run made is removed at the end; none of the user's is
// touched, FILE included.
//
// Standard output gets one line per line of FILE: its number, the line (shown safely) and what
// it answers, any refusal of it, or that it was not used or not read; then, when the lines end
// before the run does, what the next line would answer, or, when the run stopped on a failure
// (a test file that cannot be made), its report.
#include <string_view>

namespace control {

// 0 once the listing is written, or the status of a run that stopped on a failure; 2 with one
// line on standard error when FILE cannot be read; the system's error number when the private
// folder cannot be made or standard output written.
int explain(std::string_view file);

}  // namespace control
