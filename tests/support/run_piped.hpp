#pragma once
// Runs a program through pipes, as a shell does with `program < answers > transcript`: for the
// end-to-end tests and the benchmarks. Every wait is bounded.
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_dir.hpp"

namespace support {

// What a run through pipes gave back.
struct Finished {
    std::string out;  // standard output
    std::string err;  // standard error
    int status;       // exit code, or 128 + the signal's number when a signal ended it
};

// Runs `program` in `dir` with `input` on a pipe to its standard input (closed after the input
// is written) and pipes for standard output and error. Kills it after timeout_ms.
Finished run_piped(const std::string& program, const TempDir& dir, std::string_view input, int timeout_ms = 10000);
// The same for a whole command: command[0] is the program (looked up in PATH when it holds no
// slash), the rest its arguments.
Finished run_command(const std::vector<std::string>& command, const TempDir& dir, std::string_view input,
                     int timeout_ms = 10000);

}  // namespace support
