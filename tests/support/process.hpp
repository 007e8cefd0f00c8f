#pragma once
// What starting the program under test in a child process needs: signals set back for the
// child, descriptors that do not block, exit statuses read the shell's way, and deadlines.
#include <chrono>

namespace support {

using Clock = std::chrono::steady_clock;

// Milliseconds left until the deadline, 0 once it has passed.
int remaining_ms(Clock::time_point deadline);

// A waitpid status as a shell shows it: the exit code, 128 + the signal's number when a signal
// ended the process, -1 otherwise.
int decode_status(int wstatus);

// Writing to a pipe whose reader has gone must give EPIPE here, not kill the test process.
void ignore_sigpipe();

// In the child between fork and exec: undoes what the test process changed about signals.
void reset_child_signals();

void set_nonblocking(int fd);

}  // namespace support
