#include "console/text_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>
#include <utility>

#include "console/descriptor.hpp"
#include "console/stop.hpp"

namespace console {

TextFile::TextFile(TextFile&& other) noexcept
    : name_(other.name_),
      fd_(other.fd_),
      mode_(other.mode_),
      out_(std::move(other.out_)),
      in_begin_(other.in_begin_),
      in_end_(other.in_end_),
      at_end_(other.at_end_),
      after_cr_(other.after_cr_) {
    std::memcpy(in_.data() + in_begin_, other.in_.data() + in_begin_, in_end_ - in_begin_);
    other.fd_ = -1;
    other.mode_ = Mode::closed;
}

TextFile::~TextFile() {
    if (fd_ >= 0) ::close(fd_);
}

void TextFile::fail(int code, std::string_view action) const {
    throw Stop::for_io_error(io_error(code, action, name_));
}

int TextFile::open(int flags) {
    if (fd_ >= 0) close();
    // A NUL would end the name the system sees early: that names another file, or none.
    if (name_.view().find('\0') != std::string_view::npos) return EINVAL;
    // Non-blocking, so that a FIFO hangs the program neither here nor in a read or write, which
    // wait for it in a way that a signal ends.
    std::array<char, text::kTextMax + 1> path{};
    std::copy(name_.view().begin(), name_.view().end(), path.begin());
    const int fd = ::open(path.data(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return errno;
    fd_ = fd;
    in_begin_ = in_end_ = 0;
    at_end_ = after_cr_ = false;
    return 0;
}

int TextFile::try_open_for_reading() {
    const int code = open(O_RDONLY);
    if (code == 0) mode_ = Mode::reading;
    return code;
}

void TextFile::open_for_reading() {
    if (const int code = try_open_for_reading(); code != 0) fail(code, "cannot open");
}

void TextFile::create() {
    if (const int code = open(O_WRONLY | O_CREAT | O_TRUNC); code != 0) fail(code, "cannot create");
    mode_ = Mode::writing;
}

void TextFile::create_new() {
    if (const int code = open(O_WRONLY | O_CREAT | O_EXCL); code != 0) fail(code, "cannot create");
    mode_ = Mode::writing;
}

void TextFile::close() {
    if (fd_ < 0) return;
    flush();
    const int fd = fd_;
    fd_ = -1;
    mode_ = Mode::closed;
    if (::close(fd) != 0) fail(errno, "cannot close");
}

bool TextFile::fill() {
    if (at_end_) return false;
    const ReadOutcome got = read_some(fd_, in_.data(), in_.size());
    if (got.error != 0) fail(got.error, "cannot read");
    in_begin_ = 0;
    in_end_ = got.size;
    at_end_ = got.size == 0;
    return !at_end_;
}

text::Text TextFile::read_line() {
    text::Text line;
    if (mode_ != Mode::reading) return line;
    for (;;) {
        if (in_begin_ == in_end_ && !fill()) return line;
        if (after_cr_) {
            after_cr_ = false;
            if (in_[in_begin_] == '\n') ++in_begin_;
            continue;
        }
        const std::string_view rest(in_.data() + in_begin_, in_end_ - in_begin_);
        const std::size_t stop = rest.find_first_of("\r\n");
        line.append(rest.substr(0, stop));  // what does not fit is skipped
        if (stop == std::string_view::npos) {
            in_begin_ = in_end_;
            continue;
        }
        in_begin_ += stop + 1;
        after_cr_ = rest[stop] == '\r';
        return line;
    }
}

void TextFile::write_padded(std::string_view text, std::size_t width) {
    if (mode_ != Mode::writing) return;
    for (std::size_t n = text.size(); n < width; ++n) out_.put(' ', [this] { flush(); });
    write(text);
}

void TextFile::flush() {
    if (const std::optional<IoError> error = hand_over(Waiting::allowed)) throw Stop::for_io_error(*error);
}

std::optional<IoError> TextFile::hand_over(Waiting waiting) {
    if (mode_ != Mode::writing || out_.empty()) return std::nullopt;
    return failure_of(write_buffer(fd_, out_, waiting), "cannot write", name());
}

}  // namespace console
