#pragma once
// Reading and writing on a descriptor in a way that gives way to signals: a signal that ends
// the run ends a blocked read or write too, and a descriptor that says "try again" (O_NONBLOCK
// set by whoever shares it) is waited for instead of failing.
#include <cstddef>
#include <optional>
#include <string_view>

#include "console/hand_over.hpp"
#include "console/io_error.hpp"
#include "console/output_buffer.hpp"

namespace console {

struct WriteOutcome {
    int error = 0;              // the system's error number of the write that failed, else 0
    bool partly = false;        // bytes were stored before the failure, or a write stored none
    std::size_t unwritten = 0;  // what a try that never blocks had to leave in the buffer
};

// Writes `bytes` whole, as long as the reader takes; a termination signal throws its Stop. For
// a file written at once (console/replace_file.hpp).
WriteOutcome write_all(int fd, std::string_view bytes);

// Writes as much of `bytes` as one try takes that never blocks: for the last lines of a way out
// and for a signal handler (it is async-signal-safe). Returns how many bytes were written.
std::size_t write_without_blocking(int fd, std::string_view bytes) noexcept;

// Writes `bytes` as far as it can, waiting for a slow reader, through any signal: for a report
// on a way out, which nothing can report in turn.
void write_through_signals(int fd, std::string_view bytes) noexcept;

// Writes what `buffer` holds, and nothing else. With Waiting::allowed it takes as long as the
// reader does; a termination signal throws its Stop and leaves the unwritten rest in the buffer. With
// Waiting::never it tries once, never blocking. After a failure the buffer is dropped.
WriteOutcome write_buffer(int fd, OutputBuffer& buffer, Waiting waiting);

// The failure an outcome tells of, if any, for the file that was written.
std::optional<IoError> failure_of(const WriteOutcome& outcome, std::string_view action, std::string_view name);
// The same for a write to standard output.
std::optional<IoError> failure_of_standard_output(const WriteOutcome& outcome);

struct ReadOutcome {
    std::size_t size = 0;  // 0 at the end of the input
    int error = 0;         // the system's error number of a failed read, else 0
};

// Reads what the descriptor has, up to n bytes, waiting for it as long as it takes; before it
// waits, `hand_overs` hands every output over, so what the user is to see is not held back by a
// file that makes the program wait (a FIFO). A termination signal throws its Stop.
ReadOutcome read_some(int fd, char* bytes, std::size_t n, const HandOvers& hand_overs);

// Reads up to n bytes, going on after a signal and after a short read until n bytes or the end
// came: for a small file read whole (a settings file, the random device) that blocks nobody.
ReadOutcome read_up_to(int fd, char* bytes, std::size_t n);

}  // namespace console
