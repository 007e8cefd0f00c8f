/*
 * Writes and reads descriptors with raw system calls and turns the results into outcomes.
 * write_buffer loops until the buffer is empty, going through wait_to_write after an interruption
 * or on a full descriptor, or takes the single pass of write_once when waiting is not allowed.
 * failure_of then translates the outcome into an IoError. read_some makes one successful read,
 * handing the outputs over before it waits.
 */
#include "console/descriptor.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "console/signals.hpp"

namespace console {
namespace {

// O_NONBLOCK on the descriptor for as long as this lives: for the one try of a way out, which
// must not block even on a terminal whose output is suspended.
class NonBlocking {
public:
    explicit NonBlocking(int fd) : fd_(fd), flags_(::fcntl(fd, F_GETFL)) {
        // The flags belong to the open file description, which other processes may share, so they
        // are changed only if the bit was clear and put back by the destructor under the same
        // test. A failed F_GETFL leaves flags_ at -1 and both steps do nothing.
        if (flags_ >= 0 && (flags_ & O_NONBLOCK) == 0) ::fcntl(fd_, F_SETFL, flags_ | O_NONBLOCK);
    }
    ~NonBlocking() {
        if (flags_ >= 0 && (flags_ & O_NONBLOCK) == 0) ::fcntl(fd_, F_SETFL, flags_);
    }
    NonBlocking(const NonBlocking&) = delete;
    NonBlocking& operator=(const NonBlocking&) = delete;

private:
    int fd_;
    int flags_;
};

WriteOutcome write_once(int fd, OutputBuffer& buffer) {
    const NonBlocking non_blocking(fd);
    while (!buffer.empty()) {
        const std::string_view bytes = buffer.pending();
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n <= 0) break;
        buffer.consumed(static_cast<std::size_t>(n));
    }
    // Counted before drop(), which empties the buffer; 0 means all of it went out.
    const std::size_t unwritten = buffer.pending().size();
    buffer.drop();
    return WriteOutcome{0, false, unwritten};
}

// A signal or a full descriptor interrupted the write: waits until it may go on.
void wait_to_write(int fd) {
    signals::leave_if_signalled();
    signals::wait_for(fd, POLLOUT, -1);
    signals::leave_if_signalled();
}

}  // namespace

WriteOutcome write_buffer(int fd, OutputBuffer& buffer, Waiting waiting) {
    if (waiting == Waiting::never) return write_once(fd, buffer);
    bool stored = false;
    while (!buffer.empty()) {
        signals::leave_if_signalled();  // one that came before the write would not end it
        const std::string_view bytes = buffer.pending();
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n > 0) {
            buffer.consumed(static_cast<std::size_t>(n));
            stored = true;
        } else if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
            wait_to_write(fd);
        } else {
            // errno says nothing after a write that returned 0, so error stays 0 there and partly
            // alone marks the failure.
            const int error = n < 0 ? errno : 0;
            buffer.drop();
            return WriteOutcome{error, stored || n == 0, 0};
        }
    }
    return WriteOutcome{};
}

std::optional<IoError> failure_of(const WriteOutcome& outcome, std::string_view action, std::string_view name) {
    if (outcome.unwritten > 0) {
        IoError error = io_error(EAGAIN, action, name);
        error.unwritten = outcome.unwritten;
        return error;
    }
    // Tested before error, since a partial write carries both: if 4096 bytes are stored and the
    // next write fails with ENOSPC, the code is kShortWrite and the cause ENOSPC.
    if (outcome.partly) return IoError{kShortWrite, action, text::Text(name), outcome.error, 0};
    if (outcome.error != 0) return io_error(outcome.error, action, name);
    return std::nullopt;
}

std::optional<IoError> failure_of_standard_output(const WriteOutcome& outcome) {
    std::optional<IoError> error = failure_of(outcome, "cannot write to", kStandardOutputName);
    if (error) error->target = Target::standard_output;
    return error;
}

ReadOutcome read_some(int fd, char* bytes, std::size_t n, const HandOvers& hand_overs) {
    for (;;) {
        const ssize_t got = ::read(fd, bytes, n);
        if (got >= 0) return ReadOutcome{static_cast<std::size_t>(got), 0};
        // Saved at once, because the calls below may change errno. An interrupted read is simply
        // tried again; only EAGAIN leads to a hand-over and a wait.
        const int error = errno;
        if (error != EINTR && error != EAGAIN) return ReadOutcome{0, error};
        signals::leave_if_signalled();
        if (error == EAGAIN) {
            hand_overs.before_blocking();
            signals::wait_for(fd, POLLIN, -1);
        }
    }
}

}  // namespace console
