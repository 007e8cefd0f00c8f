#pragma once
// What Linux tells about a running child in /proc: its input/output counters, and whether it is
// waiting for input.
#include <sys/types.h>

#include <cstdint>

namespace bench {

struct ProcIo {
    std::uint64_t rchar;  // bytes read, by any read call
    std::uint64_t wchar;  // bytes written, by any write call
    std::uint64_t syscw;  // write calls
};

ProcIo proc_io(pid_t pid);

// The child sleeps in a call that waits for input: a read of its standard input, or one of the
// poll and select calls.
bool waiting_for_input(pid_t pid);

}  // namespace bench
