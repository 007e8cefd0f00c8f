#pragma once
// A program on a pseudo-terminal of its own, as the benchmarks drive it: what it writes is
// counted, fed to a libvterm screen and scanned for terminal queries, which are answered at
// once (as far as the terminal's kind of answering goes). Started with TERM=xterm-256color in `cwd`; killed with the
// object.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fd.hpp"
#include "support/vterm_screen.hpp"
#include "terminal_queries.hpp"

namespace bench {

using Clock = std::chrono::steady_clock;

class PtyChild {
public:
    PtyChild(const std::vector<std::string>& argv, const std::string& cwd, Answering answering = Answering::everything,
             int rows = 25, int cols = 80);
    ~PtyChild();
    PtyChild(const PtyChild&) = delete;
    PtyChild& operator=(const PtyChild&) = delete;

    pid_t pid() const { return pid_; }
    Clock::time_point started() const { return started_; }  // just before the fork
    // Writes bytes to the master, as typed keys.
    void send(std::string_view keys);

    // What one pump took: its bytes and when the first of them had been read.
    struct Taken {
        std::string bytes;
        Clock::time_point at;
    };
    // Waits up to wait_ms (-1: without limit) for output, then takes all there is.
    Taken pump(int wait_ms);

    std::uint64_t received() const { return received_; }  // bytes taken from the master so far
    const support::VtermScreen& screen() const { return screen_; }
    bool output_ended() const { return ended_; }

private:
    support::VtermScreen screen_;
    TerminalQueries queries_;
    Fd master_;
    pid_t pid_ = -1;
    Clock::time_point started_;
    std::uint64_t received_ = 0;
    bool ended_ = false;
};

}  // namespace bench
