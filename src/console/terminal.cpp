#include "console/terminal.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "console/io_error.hpp"

namespace console::terminal {
namespace {

bool in_tty = false;
bool out_tty = false;
bool saved = false;
bool raw = false;
termios original{};

int wake_pipe[2] = {-1, -1};                 // written by signal handlers to end a wait
volatile std::sig_atomic_t ending_signal = 0;  // the termination signal that arrived, if any
volatile std::sig_atomic_t resized = 0;

void wake() {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(wake_pipe[1], &byte, 1);
}

void on_termination(int sig) {
    if (ending_signal == 0) ending_signal = sig;
    wake();
}

void on_resize(int) {
    resized = 1;
    wake();
}

// A crash still gives the terminal back before the default action runs.
void on_crash(int sig) {
    if (saved) ::tcsetattr(STDIN_FILENO, TCSANOW, &original);
    if (out_tty) {
        static const char reset[] = "\x1b[?25h\x1b[39m";
        [[maybe_unused]] const ssize_t n = ::write(STDOUT_FILENO, reset, sizeof reset - 1);
    }
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void handle(int sig, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a blocked write returns so the signal is seen
    ::sigaction(sig, &action, nullptr);
}

void drain_wake_pipe() {
    char bytes[64];
    while (::read(wake_pipe[0], bytes, sizeof bytes) > 0) {
    }
}

}  // namespace

void start() {
    // A standard descriptor started closed is held by /dev/null, so no file the program opens
    // can take its number and receive the screen's output.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
        if (::fcntl(fd, F_GETFD) == -1) ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    in_tty = ::isatty(STDIN_FILENO) == 1;
    out_tty = ::isatty(STDOUT_FILENO) == 1;
    if (in_tty && ::tcgetattr(STDIN_FILENO, &original) == 0) saved = true;

    if (::pipe2(wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) wake_pipe[0] = wake_pipe[1] = -1;
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) handle(sig, on_termination);
    handle(SIGWINCH, on_resize);
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) handle(sig, on_crash);
    // Failed writes are reported by the write itself, not by a silent death.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

bool input_is_terminal() { return in_tty; }
bool output_is_terminal() { return out_tty; }

void raw_on() {
    if (!saved || raw) return;
    termios mode = original;
    mode.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
    mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    // TCSANOW, never a flush: keys typed ahead stay queued for the next read.
    if (::tcsetattr(STDIN_FILENO, TCSANOW, &mode) == 0) raw = true;
}

void raw_off() {
    if (!raw) return;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &original);
    raw = false;
}

int columns() {
    winsize size{};
    if (out_tty && ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    if (in_tty && ::ioctl(STDIN_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    return 80;
}

namespace {

// Ends the run for a termination signal that arrived since the last look.
void leave_if_signalled() {
    const int sig = ending_signal;
    if (sig == 0) return;
    ending_signal = 0;  // the way out writes too, and must not come back here
    leave(128 + sig);
}

}  // namespace

Wait wait_for_input(int timeout_ms) {
    for (;;) {
        leave_if_signalled();
        if (resized != 0) {
            resized = 0;
            return Wait::Resized;
        }
        pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wake_pipe[0], POLLIN, 0}};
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

bool input_ready() {
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    return ::poll(&fd, 1, 0) > 0;
}

std::size_t read_input(char* buffer, std::size_t n) {
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, buffer, n);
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

void write_output(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) {
            leave_if_signalled();
            continue;
        }
        const int code = n < 0 ? errno : SHORT_WRITE;
        io_failure(code, "cannot write to", "standard output", n < 0 ? std::strerror(code) : "nothing was stored");
        return;
    }
}

}  // namespace console::terminal
