/*
 * Runs a program behind a pseudo-terminal and plays the terminal for it. The constructor opens the
 * pair and spawns the child on the slave; from then on output comes in through pump, which feeds
 * the screen, then looks for queries and sends the answers back. send calls pump in turn while the
 * input is full, so the two can nest. Output taken inside send reaches the screen and the received
 * count, but not the caller.
 */
#include "pty_child.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>

#include "spawn.hpp"
#include "support/process.hpp"
#include "support/system_error.hpp"

namespace bench {
namespace {

std::string slave_name(int slave) {
    std::array<char, 128> name{};
    if (::ttyname_r(slave, name.data(), name.size()) != 0) support::throw_errno("ttyname_r");
    return name.data();
}

// The child in a session of its own, with the slave opened as its controlling terminal on 0
// and duplicated to 1 and 2.
Spawn on_terminal(const std::vector<std::string>& argv, const std::string& cwd, const std::string& slave) {
    Spawn plan;
    plan.argv = argv;
    plan.cwd = cwd;
    plan.opens.push_back({0, slave, O_RDWR});
    plan.dups = {{0, 1}, {0, 2}};
    plan.new_session = true;
    plan.env_extra = {"TERM=xterm-256color"};
    return plan;
}

}  // namespace

PtyChild::PtyChild(const std::vector<std::string>& argv, const std::string& cwd, Answering answering, int rows,
                   int cols)
    : screen_(rows, cols), queries_(answering) {
    support::ignore_sigpipe();
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(cols);
    int master = -1;
    int slave = -1;
    if (::openpty(&master, &slave, nullptr, nullptr, &size) < 0) support::throw_errno("openpty");
    master_ = Fd(master);
    // Kept open until the constructor ends, by which time the child has opened the slave by name.
    // Once this copy is closed, the program's end shows as a failed read on the master.
    const Fd slave_fd(slave);
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave, F_SETFD, FD_CLOEXEC);
    const Spawn plan = on_terminal(argv, cwd, slave_name(slave));
    started_ = Clock::now();
    pid_ = spawn(plan);
    // pump reads until EAGAIN and send retries on it; on a blocking master both could hang.
    support::set_nonblocking(master);
}

PtyChild::~PtyChild() {
    // kill with a pid of -1 would signal every process the user may signal. The waitpid after it
    // leaves no zombie.
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        int wstatus = 0;
        ::waitpid(pid_, &wstatus, 0);
    }
}

void PtyChild::send(std::string_view keys) {
    // One limit for the whole string, checked when a write finds no room.
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (!keys.empty()) {
        const ssize_t put = ::write(master_.get(), keys.data(), keys.size());
        if (put > 0) {
            keys.remove_prefix(static_cast<std::size_t>(put));
        } else if (put < 0 && (errno == EAGAIN || errno == EINTR)) {
            // The program is not reading yet: take its output meanwhile so neither side blocks.
            if (support::remaining_ms(deadline) == 0) throw std::runtime_error("the terminal's input stays full");
            pump(1);
        } else {
            support::throw_errno("write to the terminal");
        }
    }
}

PtyChild::Taken PtyChild::pump(int wait_ms) {
    Taken taken{"", Clock::now()};
    if (ended_) return taken;
    pollfd p{master_.get(), POLLIN, 0};
    const int ready = ::poll(&p, 1, wait_ms);
    if (ready < 0 && errno != EINTR) support::throw_errno("poll");
    if (ready <= 0) return taken;
    std::array<char, 1 << 16> buffer{};
    for (;;) {
        const ssize_t got = ::read(master_.get(), buffer.data(), buffer.size());
        if (got > 0) {
            // Stamped at the first successful read, so that draining the rest does not count as
            // waiting time.
            if (taken.bytes.empty()) taken.at = Clock::now();
            taken.bytes.append(buffer.data(), static_cast<std::size_t>(got));
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && errno == EAGAIN) break;
        ended_ = true;  // EIO once every slave side is closed: the program has ended
        break;
    }
    received_ += taken.bytes.size();
    screen_.feed(taken.bytes);
    // Asked after the feed, because a position report gives the cursor as these bytes left it.
    const std::string answers = queries_.answers(taken.bytes, screen_.cursor().row, screen_.cursor().col);
    if (!answers.empty()) send(answers);
    return taken;
}

}  // namespace bench
