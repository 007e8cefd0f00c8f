#include "console/terminal.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>

#include "console/signals.hpp"
#include "console/stop.hpp"

namespace console {
namespace {

// What the stop, continue and crash handlers need to give the terminal back and take it again.
// Written by the terminal, read by the handlers; nothing else is shared with them.
struct HandlerState {
    volatile std::sig_atomic_t known = 0;         // a terminal's mode was saved
    volatile std::sig_atomic_t program_mode = 0;  // the program's mode is on
    int input = -1;
    int output = -1;
    termios original{};
    termios program{};
    char restore[48]{};
    volatile std::sig_atomic_t restore_size = 0;
};
HandlerState state;

void give_terminal_back() {
    if (state.known == 0) return;
    ::tcsetattr(state.input, TCSANOW, &state.original);
    if (state.output >= 0)
        write_without_blocking(state.output,
                               std::string_view(state.restore, static_cast<std::size_t>(state.restore_size)));
}

// A crash or another fatal signal: the terminal back first, then the signal's own action.
void on_fatal(int sig) {
    give_terminal_back();
    signals::take_default_action(sig);
}

// A stop: the terminal's own mode while stopped. The stop itself is the signal's default
// action, which the system skips for a process nobody could continue.
void on_stop(int sig) {
    const int saved_errno = errno;
    give_terminal_back();
    signals::take_default_action(sig);
    signals::handle(sig, on_stop);  // continued
    errno = saved_errno;
}

// Continued: the program's mode again, and the screen is drawn anew where the program waits.
void on_continue(int /*sig*/) {
    const int saved_errno = errno;
    if (state.known != 0 && state.program_mode != 0) ::tcsetattr(state.input, TCSANOW, &state.program);
    signals::note_continue();
    errno = saved_errno;
}

termios program_mode_of(const termios& original) {
    termios mode = original;
    mode.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
    mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    mode.c_lflag |= ISIG | NOFLSH;  // the interrupt key signals, and keeps what was typed
    mode.c_cc[VQUIT] = _POSIX_VDISABLE;
    mode.c_cc[VSUSP] = _POSIX_VDISABLE;
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    return mode;
}

}  // namespace

bool hold_closed_standard_descriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1) continue;
        if (::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY) != fd) return false;
    }
    return true;
}

void install_terminal_signal_handlers() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU,
                    SIGPROF, SIGVTALRM, SIGPWR, SIGIO, SIGSTKFLT})
        signals::handle(sig, on_fatal);
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) signals::handle(sig, on_fatal);
    signals::handle(SIGTSTP, on_stop);
    signals::handle(SIGCONT, on_continue);
}

Terminal::Terminal(Streams streams) : streams_(streams) {
    input_tty_ = ::isatty(streams_.input) == 1;
    output_tty_ = ::isatty(streams_.output) == 1;
    if (input_tty_ && ::tcgetattr(streams_.input, &original_) == 0) {
        saved_ = true;
        state.input = streams_.input;
        state.output = output_tty_ ? streams_.output : -1;
        state.original = original_;
        state.program = program_mode_of(original_);
        state.known = 1;
    }
}

Terminal::~Terminal() {
    restore_mode();
    if (saved_) state.known = 0;
}

unsigned char Terminal::erase_character() const { return saved_ ? original_.c_cc[VERASE] : 0; }
unsigned char Terminal::kill_character() const { return saved_ ? original_.c_cc[VKILL] : 0; }

void Terminal::enter_program_mode() {
    if (!saved_ || program_mode_) return;
    // TCSANOW, never a flush: keys typed ahead stay queued for the next read.
    if (::tcsetattr(streams_.input, TCSANOW, &state.program) != 0) return;
    program_mode_ = true;
    state.program_mode = 1;
}

void Terminal::reenter_program_mode() {
    if (program_mode_) ::tcsetattr(streams_.input, TCSANOW, &state.program);
}

void Terminal::restore_mode() {
    if (!program_mode_) return;
    state.program_mode = 0;
    ::tcsetattr(streams_.input, TCSANOW, &original_);
    program_mode_ = false;
}

void Terminal::set_restore_sequence(std::string_view bytes) {
    state.restore_size = 0;
    const std::size_t n = std::min(bytes.size(), sizeof state.restore);
    std::copy_n(bytes.data(), n, state.restore);
    state.restore_size = static_cast<std::sig_atomic_t>(n);
}

int Terminal::columns() const {
    winsize size{};
    if (output_tty_ && ::ioctl(streams_.output, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    if (input_tty_ && ::ioctl(streams_.input, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    return 80;
}

Terminal::Wait Terminal::wait_for_input(int timeout_ms) {
    for (;;) {
        signals::leave_if_signalled();
        if (signals::take_resize()) return Wait::resized;
        if (signals::take_continue()) return Wait::continued;
        switch (signals::wait_for(streams_.input, POLLIN, timeout_ms)) {
            case signals::Waited::ready: return Wait::input;
            case signals::Waited::timeout: return Wait::timeout;
            case signals::Waited::signal: break;  // look again
        }
    }
}

bool Terminal::input_ready() const {
    pollfd fd{streams_.input, POLLIN, 0};
    return ::poll(&fd, 1, 0) > 0;
}

std::optional<unsigned char> Terminal::read_byte_within(int timeout_ms) noexcept {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd fd{streams_.input, POLLIN, 0};
        const int ready = ::poll(&fd, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return std::nullopt;
        char byte = 0;
        const ReadOutcome got = read_up_to(streams_.input, &byte, 1);
        if (got.size == 1) return static_cast<unsigned char>(byte);
        if (got.error != EAGAIN) return std::nullopt;
    }
}

std::size_t Terminal::read_input(char* bytes, std::size_t n, const HandOvers& hand_overs) {
    const ReadOutcome got = read_some(streams_.input, bytes, n, hand_overs);
    if (got.error == 0) return got.size;
    if (got.error == EIO && input_tty_) return 0;  // the terminal hung up
    throw Stop::for_io_error(io_error(got.error, "cannot read", "standard input"));
}

void Terminal::write_error(std::string_view bytes, Waiting waiting) noexcept {
    // Never through a signal's Stop: these are the last lines of a way out.
    if (waiting == Waiting::never)
        write_without_blocking(streams_.error, bytes);
    else
        write_through_signals(streams_.error, bytes);
}

}  // namespace console
