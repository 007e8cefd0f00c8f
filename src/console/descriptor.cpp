#include "console/descriptor.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "console/signals.hpp"

namespace console {
namespace {

// O_NONBLOCK on the descriptor for as long as this lives: for the one try of a way out or of a
// signal handler, which must not block even on a terminal whose output is suspended.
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

// A signal or a full descriptor interrupted the write: waits until it may go on.
void wait_to_write(int fd) {
    signals::leave_if_signalled();
    signals::wait_for(fd, POLLOUT, -1);
    signals::leave_if_signalled();
}

// Writes `bytes` until all are stored, telling `stored` of every part written (so that a
// signal's Stop leaves what is not yet written known); the outcome of a write that failed.
template <class Stored>
WriteOutcome write_waiting(int fd, std::string_view bytes, Stored&& stored) {
    bool some = false;
    while (!bytes.empty()) {
        signals::leave_if_signalled();  // one that came before the write would not end it
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            stored(static_cast<std::size_t>(n));
            some = true;
        } else if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
            wait_to_write(fd);
        } else {
            return WriteOutcome{n < 0 ? errno : 0, some || n == 0, 0};
        }
    }
    return WriteOutcome{};
}

WriteOutcome write_once(int fd, OutputBuffer& buffer) {
    const std::size_t written = write_without_blocking(fd, buffer.pending());
    const std::size_t unwritten = buffer.pending().size() - written;
    buffer.drop();
    return WriteOutcome{0, false, unwritten};
}

}  // namespace

std::size_t write_without_blocking(int fd, std::string_view bytes) noexcept {
    const NonBlocking non_blocking(fd);
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    return written;
}

void write_through_signals(int fd, std::string_view bytes) noexcept {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EAGAIN) {
            pollfd ready{fd, POLLOUT, 0};
            ::poll(&ready, 1, -1);
        } else if (n >= 0 || errno != EINTR) {
            return;  // nothing more can be done about a report that cannot be written
        }
    }
}

WriteOutcome write_all(int fd, std::string_view bytes) {
    return write_waiting(fd, bytes, [](std::size_t) {});
}

WriteOutcome write_buffer(int fd, OutputBuffer& buffer, Waiting waiting) {
    if (waiting == Waiting::never) return write_once(fd, buffer);
    const WriteOutcome outcome = write_waiting(fd, buffer.pending(), [&buffer](std::size_t n) { buffer.consumed(n); });
    if (outcome.error != 0 || outcome.partly) buffer.drop();
    return outcome;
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

ReadOutcome read_up_to(int fd, char* bytes, std::size_t n) {
    std::size_t got = 0;
    while (got < n) {
        const ssize_t part = ::read(fd, bytes + got, n - got);
        if (part == 0) break;
        if (part > 0) {
            got += static_cast<std::size_t>(part);
        } else if (errno != EINTR) {
            return ReadOutcome{got, errno};
        }
    }
    return ReadOutcome{got, 0};
}

}  // namespace console
