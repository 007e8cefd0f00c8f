#pragma once
// Waits, without a fixed sleep, until a child on a pseudo-terminal is done with keys sent to it:
// it has read them, it sleeps waiting for input again, and every byte it wrote has arrived.
#include <cstdint>

#include "proc_watch.hpp"
#include "pty_child.hpp"

namespace bench {

// What settle compares with: the child's counters and the bytes received before the keys.
struct Before {
    ProcIo io;
    std::uint64_t received;
};

Before before_keys(const PtyChild& child);

// `sent` bytes were written to the child since `before`. Throws after timeout_ms.
void settle(PtyChild& child, const Before& before, std::size_t sent, int timeout_ms = 5000);

}  // namespace bench
