/*
 * Reads earlier answers line by line and appends new ones through the same descriptor. peek() cuts
 * the next line from the blocks more() reads and holds it in ahead_; take() releases and counts
 * it. Appended lines wait in out_ until hand_over() writes them. It returns a failure to its
 * caller, while flush() turns it into a Stop.
 */
#include "console/answers_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "console/descriptor.hpp"
#include "console/stop.hpp"

namespace console {

AnswersFile::~AnswersFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> AnswersFile::open() {
    // Non-blocking, so that a device or FIFO of that name hangs nothing before it is refused;
    // never the controlling terminal.
    const int fd = ::open(name_.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
    if (fd < 0) return std::string(std::strerror(errno));
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        // Saved first, because close() may change errno.
        const int code = errno;
        ::close(fd);
        return std::string(std::strerror(code));
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return std::string("not a regular file");
    }
    fd_ = fd;
    return std::nullopt;
}

bool AnswersFile::more() {
    if (at_end_ || fd_ < 0) return false;
    const std::size_t got = unread_.refill([this](char* bytes, std::size_t n) {
        const ReadOutcome outcome = read_some(fd_, bytes, n, hand_overs_);
        if (outcome.error != 0) throw Stop::for_io_error(io_error(outcome.error, "cannot read", name_));
        return outcome.size;
    });
    // Once set, later calls return false without reading again.
    at_end_ = got == 0;
    return !at_end_;
}

std::optional<text::Text> AnswersFile::peek() {
    if (!ahead_) ahead_ = cut_piped_line(unread_, [this] { return more(); });
    if (!ahead_) return std::nullopt;
    return ahead_->text;
}

std::optional<text::Text> AnswersFile::take() {
    if (!peek()) return std::nullopt;
    const PipedLine line = *ahead_;
    ahead_.reset();
    ++taken_;
    // Remembered for append(): after a last line "yes" without LF, adding "no" must not produce
    // "yesno".
    open_end_ = !line.ended;
    return line.text;
}

UnusedLines AnswersFile::take_the_rest() {
    // After 3 lines taken with 2 left, this returns count 2 and first 4.
    UnusedLines rest{0, taken_ + 1};
    while (take()) ++rest.count;
    return rest;
}

void AnswersFile::flush() {
    if (const std::optional<IoError> error = hand_over(Waiting::allowed)) throw Stop::for_io_error(*error);
}

void AnswersFile::append(std::string_view line) {
    if (fd_ < 0) return;
    if (open_end_) {
        out_.put('\n', [this] { flush(); });
        open_end_ = false;
    }
    out_.put(line, [this] { flush(); });
    out_.put('\n', [this] { flush(); });
}

std::optional<IoError> AnswersFile::hand_over(Waiting waiting) {
    if (fd_ < 0 || out_.empty()) return std::nullopt;
    return failure_of(write_buffer(fd_, out_, waiting), "cannot write", name_);
}

}  // namespace console
