#include "console/text_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "console/backup.hpp"
#include "console/descriptor.hpp"
#include "console/stop.hpp"

namespace console {

TextFile::TextFile(TextFile&& other) noexcept
    : name_(other.name_),
      fd_(std::move(other.fd_)),
      mode_(other.mode_),
      out_(std::move(other.out_)),
      hand_overs_(other.hand_overs_),
      in_(other.in_),
      at_end_(other.at_end_),
      after_cr_(other.after_cr_) {
    other.mode_ = Mode::closed;
}

void TextFile::fail(int code, std::string_view action) const {
    throw Stop::for_io_error(io_error(code, action, name_));
}

namespace {

// The name as the system takes it, or nothing when it holds a NUL: that would end the name the
// system sees early, which then names another file, or none.
std::optional<std::array<char, text::kTextMax + 1>> system_name(std::string_view name) {
    if (name.find('\0') != std::string_view::npos) return std::nullopt;
    std::array<char, text::kTextMax + 1> path{};
    std::copy(name.begin(), name.end(), path.begin());
    return path;
}

}  // namespace

int readable_or_why(std::string_view name) {
    const auto path = system_name(name);
    if (!path) return EINVAL;
    // As an open for reading would find it: with the program's effective user and group.
    return ::faccessat(AT_FDCWD, path->data(), R_OK, AT_EACCESS) == 0 ? 0 : errno;
}

int TextFile::open(int flags) {
    if (fd_.open()) close();
    const auto path = system_name(name_.view());
    if (!path) return EINVAL;
    // Non-blocking, so that a FIFO hangs the program neither here nor in a read or write, which
    // wait for it in a way that a signal ends.
    const int fd = ::open(path->data(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return errno;
    fd_ = OwnedDescriptor(fd);
    in_.clear();
    at_end_ = after_cr_ = false;
    return 0;
}

// Only the address of `hand_overs` is kept, so it must outlive the reading, up to close().
void TextFile::open_for_reading(const HandOvers& hand_overs) {
    if (const int code = open(O_RDONLY); code != 0) fail(code, "cannot open");
    mode_ = Mode::reading;
    hand_overs_ = &hand_overs;
}

void TextFile::create() {
    if (const int code = open(O_WRONLY | O_CREAT | O_TRUNC); code != 0) fail(code, "cannot create");
    mode_ = Mode::writing;
}

bool is_regular_file(std::string_view name) {
    const std::string path(name);
    struct stat status {};
    // The NUL test comes first, since c_str() would end there and stat would ask about a different
    // name.
    return path.find('\0') == std::string::npos && ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

void TextFile::create_keeping_backup() {
    const std::string name(name_.view());
    if (is_regular_file(name))
        if (const int code = keep_as_backup(name); code != 0) fail(code, "cannot back up");
    create();
}

void TextFile::create_new() {
    if (const int code = open(O_WRONLY | O_CREAT | O_EXCL); code != 0) fail(code, "cannot create");
    mode_ = Mode::writing;
}

void TextFile::close() {
    if (!fd_.open()) return;
    flush();
    mode_ = Mode::closed;
    hand_overs_ = nullptr;
    if (const int code = fd_.close(); code != 0) fail(code, "cannot close");
}

bool TextFile::fill() {
    if (at_end_) return false;
    const std::size_t got = in_.refill([this](char* bytes, std::size_t n) {
        const ReadOutcome outcome = read_some(fd_.get(), bytes, n, *hand_overs_);
        if (outcome.error != 0) fail(outcome.error, "cannot read");
        return outcome.size;
    });
    at_end_ = got == 0;
    return !at_end_;
}

text::Text TextFile::read_line() {
    text::Text line;
    if (mode_ != Mode::reading) return line;
    for (;;) {
        if (in_.empty() && !fill()) return line;
        const std::string_view rest = in_.pending();
        // An LF after a CR is dropped at the next call, not looked for at once, so a pair split
        // between blocks still counts as one line end. With "a\r" in one block and "\nb" in the
        // next, the calls give "a", then "b".
        if (after_cr_) {
            after_cr_ = false;
            if (rest.front() == '\n') in_.consume(1);
            continue;
        }
        const std::size_t stop = rest.find_first_of("\r\n");
        line.append(rest.substr(0, stop));  // what does not fit is skipped
        if (stop == std::string_view::npos) {
            in_.consume(rest.size());
            continue;
        }
        in_.consume(stop + 1);
        // `rest` is still looked at after the consume, which therefore must leave the bytes in
        // place.
        after_cr_ = rest[stop] == '\r';
        return line;
    }
}

void TextFile::write_padded(std::string_view text, std::size_t width) {
    if (mode_ != Mode::writing) return;
    // For "42" and width 5, n runs over 2, 3 and 4: three spaces.
    for (std::size_t n = text.size(); n < width; ++n) out_.put(' ', [this] { flush(); });
    write(text);
}

void TextFile::flush() {
    if (const std::optional<IoError> error = hand_over(Waiting::allowed)) throw Stop::for_io_error(*error);
}

std::optional<IoError> TextFile::hand_over(Waiting waiting) {
    if (mode_ != Mode::writing || out_.empty()) return std::nullopt;
    return failure_of(write_buffer(fd_.get(), out_, waiting), "cannot write", name());
}

}  // namespace console
