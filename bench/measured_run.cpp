#include "measured_run.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <optional>
#include <utility>

#include "fd.hpp"
#include "spawn.hpp"
#include "support/process.hpp"
#include "support/system_error.hpp"

namespace bench {
namespace {

using support::Clock;

constexpr std::chrono::seconds kRunLimit{300};

struct Pipe {
    Fd read_end;
    Fd write_end;
};

Pipe make_pipe() {
    std::array<int, 2> fds{};
    if (::pipe2(fds.data(), O_CLOEXEC) != 0) support::throw_errno("pipe2");
    return {Fd(fds[0]), Fd(fds[1])};
}

// The report pipe is duplicated to descriptor 3 last, so it must not be one of 0 to 3 already:
// a duplication onto itself would leave it closed at exec.
Fd above_standard(Fd fd) {
    if (fd.get() > 3) return fd;
    const int moved = ::fcntl(fd.get(), F_DUPFD_CLOEXEC, 10);
    if (moved < 0) support::throw_errno("fcntl");
    return Fd(moved);
}

// The launcher, in a process group of its own, starts the program with descriptors 0 to 3 in
// place: standard input, standard output, /dev/null for standard error, the report pipe.
pid_t start(const Launch& launch, const Pipe& in, const Pipe& out, const Pipe& report) {
    Spawn plan;
    plan.argv.push_back(LAUNCHER_BINARY);
    plan.argv.insert(plan.argv.end(), launch.argv.begin(), launch.argv.end());
    plan.cwd = launch.cwd;
    if (!launch.input_file.empty()) plan.opens.push_back({0, launch.input_file, O_RDONLY});
    if (!launch.output_file.empty()) plan.opens.push_back({1, launch.output_file, O_WRONLY | O_CREAT | O_TRUNC});
    plan.opens.push_back({2, "/dev/null", O_WRONLY});
    if (in.read_end.open()) plan.dups.push_back({in.read_end.get(), 0});
    if (out.write_end.open()) plan.dups.push_back({out.write_end.get(), 1});
    plan.dups.push_back({report.write_end.get(), 3});
    plan.own_group = true;
    return spawn(plan);
}

// Feeds the input pipe and drains the output pipe until both are done or the deadline passes;
// closes them. Returns the bytes drained, or nothing at the deadline.
std::optional<std::uint64_t> exchange(Fd in, Fd out, std::string_view input, Clock::time_point deadline) {
    std::uint64_t drained = 0;
    std::size_t written = 0;
    std::array<char, 1 << 16> buffer{};
    if (input.empty()) in.reset();
    while (in.open() || out.open()) {
        const int in_fd = in.get();
        const int out_fd = out.get();
        std::array<pollfd, 2> fds{};
        nfds_t n = 0;
        if (out.open()) fds[n++] = {out_fd, POLLIN, 0};
        if (in.open()) fds[n++] = {in_fd, POLLOUT, 0};
        const int left = support::remaining_ms(deadline);
        if (left == 0) return std::nullopt;
        const int ready = ::poll(fds.data(), n, left);
        if (ready < 0 && errno != EINTR) support::throw_errno("poll");
        if (ready <= 0) continue;
        for (nfds_t i = 0; i < n; ++i) {
            if (fds[i].revents == 0) continue;
            if (fds[i].fd == out_fd) {
                const ssize_t got = ::read(out_fd, buffer.data(), buffer.size());
                if (got > 0)
                    drained += static_cast<std::uint64_t>(got);
                else if (got == 0 || (errno != EAGAIN && errno != EINTR))
                    out.reset();
            } else {
                const ssize_t put = ::write(in_fd, input.data() + written, input.size() - written);
                if (put > 0) written += static_cast<std::size_t>(put);
                if ((put < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) in.reset();
            }
        }
    }
    return drained;
}

struct Ended {
    int wstatus;
    std::optional<rusage> usage;  // what the launcher reported about the program
};

// Reads the launcher's report until the launcher closes it by ending, then reaps the launcher.
// At the deadline it and the program are killed.
std::optional<Ended> finish(pid_t pid, const Fd& report, Clock::time_point deadline) {
    rusage usage{};
    std::size_t got = 0;
    for (;;) {
        pollfd p{report.get(), POLLIN, 0};
        const int ready = ::poll(&p, 1, support::remaining_ms(deadline));
        if (ready < 0 && errno != EINTR) support::throw_errno("poll");
        if (ready == 0) {
            ::kill(-pid, SIGKILL);  // the process group the launcher was started in
            ::waitpid(pid, nullptr, 0);
            return std::nullopt;
        }
        if (ready < 0) continue;
        const ssize_t n = ::read(report.get(), reinterpret_cast<char*>(&usage) + got, sizeof usage - got);
        if (n > 0 && got + static_cast<std::size_t>(n) <= sizeof usage) got += static_cast<std::size_t>(n);
        if (n == 0 || (n < 0 && errno != EINTR) || got == sizeof usage) break;
    }
    int wstatus = 0;
    while (::waitpid(pid, &wstatus, 0) < 0)
        if (errno != EINTR) support::throw_errno("waitpid");
    return Ended{wstatus, got == sizeof usage ? std::optional<rusage>(usage) : std::nullopt};
}

double ms(const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; }

}  // namespace

Measured run_measured(const Launch& launch) {
    support::ignore_sigpipe();
    Pipe in = launch.input_file.empty() ? make_pipe() : Pipe{};
    Pipe out = launch.output_file.empty() ? make_pipe() : Pipe{};
    Pipe report = make_pipe();
    report.write_end = above_standard(std::move(report.write_end));
    const auto deadline = Clock::now() + kRunLimit;
    const pid_t pid = start(launch, in, out, report);
    in.read_end.reset();
    out.write_end.reset();
    report.write_end.reset();
    if (in.write_end.open()) support::set_nonblocking(in.write_end.get());
    if (out.read_end.open()) support::set_nonblocking(out.read_end.get());
    const std::optional<std::uint64_t> drained =
        exchange(std::move(in.write_end), std::move(out.read_end), launch.input, deadline);
    const std::optional<Ended> ended = finish(pid, report.read_end, drained ? deadline : Clock::now());
    if (!drained || !ended || !ended->usage) return {-1, drained.value_or(0), 0, 0};
    const rusage& usage = *ended->usage;
    return {support::decode_status(ended->wstatus), *drained, ms(usage.ru_utime) + ms(usage.ru_stime),
            static_cast<double>(usage.ru_maxrss)};
}

}  // namespace bench
