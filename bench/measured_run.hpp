#pragma once
// Runs a program as a shell runs `program < answers > transcript`, and reports what the child
// itself used: its CPU time (user + system) and its peak memory, from the rusage that wait4
// gives for it, not the harness's. The program under test and its `cat` floor go through the
// same harness.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

struct Launch {
    std::vector<std::string> argv;  // argv[0] is looked up in PATH when it holds no '/'
    std::string cwd;
    std::string_view input;   // written to a pipe on standard input, unless input_file is set
    std::string input_file;   // standard input read from this file
    std::string output_file;  // standard output written into this file (created or emptied);
                              // when empty, a pipe that the harness drains and counts
};

struct Measured {
    int status;                  // as a shell shows it; -1 when the run had to be killed
    std::uint64_t output_bytes;  // what came through the output pipe
    double cpu_ms;               // user + system time of the child
    double peak_kib;             // the child's maximum resident set size
};

// Standard error goes to /dev/null. A run still going after 300 s is killed.
Measured run_measured(const Launch& launch);

}  // namespace bench
