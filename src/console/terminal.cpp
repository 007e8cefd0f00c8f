#include "console/terminal.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "console/stop.hpp"

namespace console {
namespace {

// What the signal handlers may touch: flags they set, a pipe they write to end a wait, and
// what a crash needs to give the terminal back. Nothing else is shared with them.
int wake_pipe[2] = {-1, -1};
volatile std::sig_atomic_t ending_signal = 0;  // the termination signal that arrived, if any
volatile std::sig_atomic_t resized = 0;

struct CrashRestore {
    volatile std::sig_atomic_t armed = 0;
    int input = -1;
    int output = -1;
    termios mode{};
};
CrashRestore crash_restore;

void wake() {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(wake_pipe[1], &byte, 1);
}

void on_termination(int sig) {
    if (ending_signal == 0) ending_signal = sig;
    wake();
}

void on_resize(int /*sig*/) {
    resized = 1;
    wake();
}

// A crash still gives the terminal back before the default action runs.
void on_crash(int sig) {
    if (crash_restore.armed != 0) {
        ::tcsetattr(crash_restore.input, TCSANOW, &crash_restore.mode);
        static const char kReset[] = "\x1b[?25h\x1b[39m";
        [[maybe_unused]] const ssize_t n = ::write(crash_restore.output, kReset, sizeof kReset - 1);
    }
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void handle(int sig, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a blocked call returns so the signal is seen
    ::sigaction(sig, &action, nullptr);
}

void drain_wake_pipe() {
    char bytes[64];
    while (::read(wake_pipe[0], bytes, sizeof bytes) > 0) {
    }
}

}  // namespace

void hold_closed_standard_descriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
        if (::fcntl(fd, F_GETFD) == -1) ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
}

void install_signal_handlers() {
    if (wake_pipe[0] >= 0) return;
    if (::pipe2(wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) wake_pipe[0] = wake_pipe[1] = -1;
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) handle(sig, on_termination);
    handle(SIGWINCH, on_resize);
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) handle(sig, on_crash);
    // Failed writes are reported by the write itself, not by a silent death.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

void leave_if_signalled() {
    const int sig = ending_signal;
    if (sig == 0) return;
    ending_signal = 0;  // the way out writes too, and must not come back here
    throw Stop::for_signal(sig);
}

Terminal::Terminal(Streams streams) : streams_(streams) {
    input_tty_ = ::isatty(streams_.input) == 1;
    output_tty_ = ::isatty(streams_.output) == 1;
    if (input_tty_ && ::tcgetattr(streams_.input, &original_) == 0) {
        saved_ = true;
        crash_restore.input = streams_.input;
        crash_restore.output = output_tty_ ? streams_.output : -1;
        crash_restore.mode = original_;
        crash_restore.armed = 1;
    }
}

Terminal::~Terminal() {
    raw_off();
    if (saved_) crash_restore.armed = 0;
}

void Terminal::raw_on() {
    if (!saved_ || raw_) return;
    termios mode = original_;
    mode.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
    mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    // TCSANOW, never a flush: keys typed ahead stay queued for the next read.
    if (::tcsetattr(streams_.input, TCSANOW, &mode) == 0) raw_ = true;
}

void Terminal::raw_off() {
    if (!raw_) return;
    ::tcsetattr(streams_.input, TCSANOW, &original_);
    raw_ = false;
}

int Terminal::columns() const {
    winsize size{};
    if (output_tty_ && ::ioctl(streams_.output, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    if (input_tty_ && ::ioctl(streams_.input, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    return 80;
}

Terminal::Wait Terminal::wait_for_input(int timeout_ms) {
    for (;;) {
        leave_if_signalled();
        if (resized != 0) {
            resized = 0;
            return Wait::Resized;
        }
        pollfd fds[2] = {{streams_.input, POLLIN, 0}, {wake_pipe[0], POLLIN, 0}};
        const int n = ::poll(fds, wake_pipe[0] >= 0 ? 2 : 1, timeout_ms);
        if (n < 0 && errno != EINTR) return Wait::Input;  // let the read report what is wrong
        if (fds[1].revents != 0) drain_wake_pipe();
        if (n == 0) return Wait::Timeout;
        if (fds[0].revents != 0) {
            leave_if_signalled();
            return Wait::Input;
        }
    }
}

bool Terminal::input_ready() const {
    pollfd fd{streams_.input, POLLIN, 0};
    return ::poll(&fd, 1, 0) > 0;
}

std::size_t Terminal::read_input(char* buffer, std::size_t n) {
    for (;;) {
        const ssize_t got = ::read(streams_.input, buffer, n);
        if (got > 0) return static_cast<std::size_t>(got);
        if (got < 0 && errno == EINTR) {
            leave_if_signalled();
            continue;
        }
        if (got < 0 && errno == EAGAIN) {
            wait_for_input(-1);
            continue;
        }
        return 0;  // end of input, a hang-up (EIO) or no input at all
    }
}

std::optional<IoError> Terminal::write_output(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(streams_.output, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) {
            leave_if_signalled();
            continue;
        }
        const int cause = n < 0 ? errno : 0;
        return IoError{n < 0 ? cause : kShortWrite, "cannot write to", Text("standard output"), cause};
    }
    return std::nullopt;
}

bool Terminal::write_output_once(std::string_view bytes) noexcept {
    while (!bytes.empty()) {
        const ssize_t n = ::write(streams_.output, bytes.data(), bytes.size());
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void Terminal::write_error(std::string_view bytes) noexcept {
    while (!bytes.empty()) {
        const ssize_t n = ::write(streams_.error, bytes.data(), bytes.size());
        if (n <= 0) return;  // nothing more can be done about a report that cannot be written
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

}  // namespace console
