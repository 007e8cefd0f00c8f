/*
 * Runs a command in a child whose three standard descriptors are pipes, feeds it the input and
 * collects what it writes until one common deadline. run_command makes the pipes, start forks and
 * execs, exchange moves the bytes and closes the parent's ends, and the child is then reaped or
 * killed. The order matters: the low descriptors are held before the pipes are made, and SIGPIPE
 * is ignored before anything is written.
 */
#include "support/run_piped.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <utility>

#include "support/process.hpp"
#include "support/system_error.hpp"

namespace support {
namespace {

// The test runner may start with a standard descriptor closed (no standard input at all); a
// pipe made then would take its number and be lost in the child's dup2 dance.
void hold_standard_descriptors() {
    // open returns the lowest free number, so going up from 0 makes it fill exactly the descriptor
    // found closed.
    for (int fd = 0; fd <= 2; ++fd)
        if (fcntl(fd, F_GETFD) == -1) open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
}

struct Pipes {
    int in[2];
    int out[2];
    int err[2];
};

ChildProcess start(const std::vector<std::string>& command, const std::string& cwd, const Pipes& p) {
    std::vector<char*> argv;  // made before fork, so the child only has to exec
    argv.reserve(command.size() + 1);
    for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) throw_errno("fork");
    if (pid == 0) {
        reset_child_signals();
        tie_child_to(parent);
        // The copies made by dup2 lack close-on-exec, so they survive execvp while the pipe ends
        // created with O_CLOEXEC vanish. A pipe end left open in the program would hide the end of
        // its own input.
        if (dup2(p.in[0], 0) < 0 || dup2(p.out[1], 1) < 0 || dup2(p.err[1], 2) < 0) _exit(126);
        if (chdir(cwd.c_str()) < 0) _exit(126);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return ChildProcess(pid);
}

struct Exchanged {
    std::string out;
    std::string err;
    bool timed_out = false;
};

// Writes the input and reads both outputs until both are closed or the deadline passes. Takes
// the descriptors over and closes them.
Exchanged exchange(int in_fd, int out_fd, int err_fd, std::string_view input, Clock::time_point deadline) {
    Exchanged result;
    size_t written = 0;
    // With nothing to write the pipe is closed at once, so the program meets the end of its input
    // straight away.
    if (input.empty()) {
        close(in_fd);
        in_fd = -1;
    }
    bool out_open = true, err_open = true;
    while (out_open || err_open || in_fd >= 0) {
        pollfd fds[3];
        nfds_t n = 0;
        // Closed descriptors are left out of fds, so positions shift between rounds; -1 marks one
        // not polled this time.
        int idx_out = -1, idx_err = -1, idx_in = -1;
        if (out_open) {
            idx_out = static_cast<int>(n);
            fds[n++] = {out_fd, POLLIN, 0};
        }
        if (err_open) {
            idx_err = static_cast<int>(n);
            fds[n++] = {err_fd, POLLIN, 0};
        }
        if (in_fd >= 0) {
            idx_in = static_cast<int>(n);
            fds[n++] = {in_fd, POLLOUT, 0};
        }
        const int left = remaining_ms(deadline);
        // Checked in every round, so a program that never stops printing cannot stretch the run
        // past its deadline.
        if (left == 0) {
            result.timed_out = true;
            break;
        }
        const int r = poll(fds, n, left);
        if (r < 0) {
            if (errno == EINTR) continue;
            throw_errno("poll");
        }
        if (r == 0) {
            result.timed_out = true;
            break;
        }
        char buf[65536];
        auto drain = [&](int idx, int fd, std::string& into, bool& open) {
            // Any event leads to a read, not POLLIN alone: a closed pipe may report just POLLHUP,
            // and the read then returns 0.
            if (idx < 0 || fds[idx].revents == 0) return;
            const ssize_t got = ::read(fd, buf, sizeof buf);
            if (got > 0)
                into.append(buf, static_cast<size_t>(got));
            else if (got == 0 || (errno != EAGAIN && errno != EINTR))
                open = false;
        };
        drain(idx_out, out_fd, result.out, out_open);
        drain(idx_err, err_fd, result.err, err_open);
        if (idx_in >= 0 && fds[idx_in].revents != 0) {
            const ssize_t put = ::write(in_fd, input.data() + written, input.size() - written);
            if (put > 0) written += static_cast<size_t>(put);
            if ((put < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) {
                close(in_fd);  // all given, or the program stopped reading
                in_fd = -1;
            }
        }
    }
    if (in_fd >= 0) close(in_fd);
    close(out_fd);
    close(err_fd);
    return result;
}

}  // namespace

Finished run_piped(const std::string& program, const TempDir& dir, std::string_view input, int timeout_ms) {
    return run_command({program}, dir, input, timeout_ms);
}

Finished run_command(const std::vector<std::string>& command, const TempDir& dir, std::string_view input,
                     int timeout_ms) {
    hold_standard_descriptors();
    ignore_sigpipe();
    Pipes p{};
    if (pipe2(p.in, O_CLOEXEC) < 0 || pipe2(p.out, O_CLOEXEC) < 0 || pipe2(p.err, O_CLOEXEC) < 0) throw_errno("pipe2");
    ChildProcess child = start(command, dir.path(), p);
    // The parent must drop its copies of the child's ends. While it held a write end of p.out or
    // p.err, exchange would never read the end of that output.
    close(p.in[0]);
    close(p.out[1]);
    close(p.err[1]);
    // POLLOUT promises only some room. A blocking write of a large input could stall while the
    // program itself waits for its output to be read.
    set_nonblocking(p.in[1]);
    set_nonblocking(p.out[0]);
    set_nonblocking(p.err[0]);

    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    Exchanged io = exchange(p.in[1], p.out[0], p.err[0], input, deadline);
    // Both output pipes are closed: the program has ended (or closed them); wait, bounded.
    std::optional<int> wstatus;
    if (!io.timed_out) wstatus = child.reap_by(deadline);
    // Reached when exchange timed out, and also when the program closed both outputs but was still
    // running at the deadline.
    if (!wstatus) {
        wstatus = child.kill_and_reap();
        io.err += "\n[run_piped: killed after " + std::to_string(timeout_ms) + " ms]\n";
    }
    return {std::move(io.out), std::move(io.err), wstatus ? decode_status(*wstatus) : -1};
}

}  // namespace support
