#include "support/process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/system_error.hpp"

namespace support {
namespace {

// How long a child killed with SIGKILL may take to be reaped: no more than a moment, unless it
// waits on a device that does not answer.
constexpr std::chrono::seconds kReapAfterKill{5};

// The session of the process `pid` from /proc/PID/stat (its sixth field, after the command's
// name in parentheses), or nothing when that process has gone.
std::optional<pid_t> session_of(const std::string& pid) {
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return std::nullopt;
    const std::size_t paren = line.rfind(')');
    if (paren == std::string::npos) return std::nullopt;
    char state = 0;
    long parent = 0, group = 0, session = 0;
    if (std::sscanf(line.c_str() + paren + 1, " %c %ld %ld %ld", &state, &parent, &group, &session) != 4)
        return std::nullopt;
    return static_cast<pid_t>(session);
}

// Every other process of the session `leader` leads: the processes a shell started in groups
// of their own.
void kill_session_members(pid_t leader) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        const pid_t pid = static_cast<pid_t>(std::stol(name));
        if (pid != leader && session_of(name) == leader) ::kill(pid, SIGKILL);
    }
}

}  // namespace

int remaining_ms(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
}

int decode_status(int wstatus) {
    if (WIFEXITED(wstatus)) return WEXITSTATUS(wstatus);
    if (WIFSIGNALED(wstatus)) return 128 + WTERMSIG(wstatus);
    return -1;
}

void ignore_sigpipe() {
    static const bool kDone = [] {
        ::signal(SIGPIPE, SIG_IGN);
        return true;
    }();
    (void)kDone;
}

void reset_child_signals() {
    ::signal(SIGPIPE, SIG_DFL);
    ::signal(SIGINT, SIG_DFL);
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGHUP, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

void set_nonblocking(int fd) {
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) throw_errno("fcntl");
}

void tie_child_to(pid_t parent) {
    if (::getsid(0) != ::getpid()) ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) _exit(126);  // the test process ended before the line above
}

ChildProcess::~ChildProcess() {
    if (running()) kill_and_reap();
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), wstatus_(std::exchange(other.wstatus_, std::nullopt)) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
    if (this != &other) {
        if (running()) kill_and_reap();
        pid_ = std::exchange(other.pid_, -1);
        wstatus_ = std::exchange(other.wstatus_, std::nullopt);
    }
    return *this;
}

std::optional<int> ChildProcess::try_reap() {
    if (!running()) return wstatus_;
    int wstatus = 0;
    pid_t got = 0;
    do {
        got = ::waitpid(pid_, &wstatus, WNOHANG);
    } while (got < 0 && errno == EINTR);
    if (got == pid_) wstatus_ = wstatus;
    if (got < 0) pid_ = -1;  // not a child of ours any more (reaped elsewhere): nothing to wait for
    return wstatus_;
}

std::optional<int> ChildProcess::reap_by(Clock::time_point deadline) {
    // Soon at first, so that a benchmark timing a run that is about to end is not held up; less
    // often while it goes on.
    std::chrono::microseconds pause{100};
    for (;;) {
        if (try_reap() || !running()) return wstatus_;
        if (remaining_ms(deadline) == 0) return std::nullopt;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(2000));
    }
}

std::optional<int> ChildProcess::kill_and_reap() {
    if (!running()) return wstatus_;
    // While it is unreaped its pid, and so its group's and session's ids, stay its own.
    ::kill(-pid_, SIGKILL);
    ::kill(pid_, SIGKILL);
    if (::getsid(pid_) == pid_) kill_session_members(pid_);
    return reap_by(Clock::now() + kReapAfterKill);
}

void ChildProcess::signal(int sig) const {
    if (running()) ::kill(pid_, sig);
}

}  // namespace support
