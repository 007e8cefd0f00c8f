/*
 * Turns signals into flags and a byte in wake_pipe, so that the handlers do very little and
 * ordinary code acts later. install sets up the pipe that wait_for polls beside the caller's
 * descriptor. Once wait_for returns Waited::signal, the caller learns what came from
 * leave_if_signalled, take_resize and take_continue.
 */
#include "console/signals.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "console/stop.hpp"

namespace console::signals {
namespace {

// All the handlers touch: flags, and a pipe that ends a wait.
int wake_pipe[2] = {-1, -1};
volatile std::sig_atomic_t ending_signal = 0;  // the first termination signal that arrived
volatile std::sig_atomic_t resized = 0;
volatile std::sig_atomic_t continued = 0;

void wake() {
    const char byte = 1;
    // A full pipe fails this write at once instead of blocking the handler; the bytes already in
    // it end the next wait.
    [[maybe_unused]] const ssize_t n = ::write(wake_pipe[1], &byte, 1);
}

void on_termination(int sig) {
    // The write in wake may change errno under the code that was interrupted.
    const int saved_errno = errno;
    if (ending_signal == 0) ending_signal = sig;
    wake();
    errno = saved_errno;
}

void on_resize(int /*sig*/) {
    const int saved_errno = errno;
    resized = 1;
    wake();
    errno = saved_errno;
}

void drain_wake_pipe() {
    char bytes[64];
    // The read end does not block, so an empty pipe ends the loop with -1.
    while (::read(wake_pipe[0], bytes, sizeof bytes) > 0) {}
}

bool take(volatile std::sig_atomic_t& flag) {
    if (flag == 0) return false;
    flag = 0;
    return true;
}

}  // namespace

void handle(int sig, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    ::sigaction(sig, &action, nullptr);
}

void take_default_action(int sig) {
    std::signal(sig, SIG_DFL);
    sigset_t only{};
    sigemptyset(&only);
    // A signal is blocked while its own handler runs, so without this raise would only leave it
    // pending until the handler returned.
    sigaddset(&only, sig);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(sig);
}

void install() {
    if (wake_pipe[0] >= 0) return;
    if (::pipe2(wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) wake_pipe[0] = wake_pipe[1] = -1;
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) handle(sig, on_termination);
    handle(SIGWINCH, on_resize);
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

void leave_if_signalled() {
    const int sig = ending_signal;
    if (sig == 0) return;
    ending_signal = 0;  // the way out writes too, and must not come back here
    throw Stop::for_signal(sig);
}

void note_continue() noexcept {
    continued = 1;
    wake();
}

bool take_resize() { return take(resized); }
bool take_continue() { return take(continued); }

Waited wait_for(int fd, short events, int timeout_ms) {
    pollfd fds[2] = {{fd, events, 0}, {wake_pipe[0], POLLIN, 0}};
    const int n = ::poll(fds, wake_pipe[0] >= 0 ? 2 : 1, timeout_ms);
    if (n < 0) return errno == EINTR ? Waited::signal : Waited::ready;  // the call that follows says what is wrong
    // Stays 0 when the pipe was not polled. A signal is reported ahead of a ready fd.
    if (fds[1].revents != 0) {
        drain_wake_pipe();
        return Waited::signal;
    }
    return n == 0 ? Waited::timeout : Waited::ready;
}

}  // namespace console::signals
