#pragma once
// What starting the program under test in a child process needs: signals set back for the
// child, descriptors that do not block, exit statuses read the shell's way, deadlines, and a
// child that never outlives the test that started it.
#include <sys/types.h>

#include <chrono>
#include <optional>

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

// In the child between fork and exec: a process group of its own, whose id is its pid (a child
// that has called setsid leads one already), and SIGKILL should the test process end first.
// `parent` is the test process's pid, taken before the fork.
void tie_child_to(pid_t parent);

// A child of the test process started with tie_child_to. Dropped before it has been reaped, it
// is killed with its process group (and, when it leads a session, with every process of that
// session: a shell's jobs) and reaped.
class ChildProcess {
public:
    ChildProcess() = default;
    explicit ChildProcess(pid_t pid) : pid_(pid) {}
    ~ChildProcess();
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    // Started and not reaped yet (nor found reaped elsewhere).
    bool running() const { return pid_ > 0 && !wstatus_; }
    // The wait status once the child has ended, looked at without waiting.
    std::optional<int> try_reap();
    // The wait status, waiting until the deadline at most; nothing while it still runs then.
    std::optional<int> reap_by(Clock::time_point deadline);
    // Kills the group (and the session) with SIGKILL and reaps the child, waiting a few seconds
    // at most: the wait status, or nothing when it could not be reaped in that time.
    std::optional<int> kill_and_reap();
    // Sends `sig` to the child alone, while it runs.
    void signal(int sig) const;

private:
    pid_t pid_ = -1;
    std::optional<int> wstatus_;
};

}  // namespace support
