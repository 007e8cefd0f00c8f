#include "console/text_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>

#include "console/io_error.hpp"

namespace console {
namespace {

// The files open for writing (the program has one test file; room for a few more).
std::array<TextFile*, 4> writers{};

void enlist(TextFile* file) {
    for (TextFile*& slot : writers)
        if (slot == nullptr) {
            slot = file;
            return;
        }
}

void delist(TextFile* file) {
    for (TextFile*& slot : writers)
        if (slot == file) slot = nullptr;
}

}  // namespace

void flush_open_files() {
    for (TextFile* file : writers)
        if (file != nullptr) file->flush();
}

TextFile::~TextFile() {
    if (fd_ >= 0) ::close(fd_);
    delist(this);
}

void TextFile::fail(int code, std::string_view what) {
    io_failure(code, what, name_.view(), std::strerror(code));
}

void TextFile::open(int flags, std::string_view what) {
    if (io_error_pending()) return;
    if (fd_ >= 0) close();
    // Non-blocking only while opening: a FIFO must not hang the program here.
    const int fd = ::open(std::string(name_.view()).c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) {
        fail(errno, what);
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    fd_ = fd;
    begin_ = end_ = 0;
    at_end_ = after_cr_ = false;
}

void TextFile::open_for_reading() {
    open(O_RDONLY, "cannot open");
    if (fd_ >= 0) mode_ = Mode::Reading;
}

void TextFile::create() {
    open(O_WRONLY | O_CREAT | O_TRUNC, "cannot create");
    if (fd_ < 0) return;
    mode_ = Mode::Writing;
    enlist(this);
}

void TextFile::close() {
    if (io_error_pending() || fd_ < 0) return;
    flush();
    delist(this);
    const int fd = fd_;
    fd_ = -1;
    mode_ = Mode::Closed;
    if (::close(fd) != 0) fail(errno, "cannot close");
}

bool TextFile::fill() {
    if (at_end_) return false;
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
        if (n > 0) {
            begin_ = 0;
            end_ = static_cast<std::size_t>(n);
            return true;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(errno, "cannot read");
        at_end_ = true;
        return false;
    }
}

Text TextFile::read_line() {
    Text line;
    if (io_error_pending() || mode_ != Mode::Reading) return line;
    for (;;) {
        if (begin_ == end_ && !fill()) return line;
        if (after_cr_) {
            after_cr_ = false;
            if (buffer_[begin_] == '\n') ++begin_;
            continue;
        }
        const std::string_view rest(buffer_.data() + begin_, end_ - begin_);
        const std::size_t stop = rest.find_first_of("\r\n");
        line.append(rest.substr(0, stop));  // what does not fit is skipped
        if (stop == std::string_view::npos) {
            begin_ = end_;
            continue;
        }
        begin_ += stop + 1;
        after_cr_ = rest[stop] == '\r';
        return line;
    }
}

void TextFile::write(std::string_view text) {
    if (io_error_pending() || mode_ != Mode::Writing) return;
    while (!text.empty()) {
        if (end_ == buffer_.size()) {
            flush();
            if (io_error_pending()) return;
        }
        const std::size_t n = std::min(text.size(), buffer_.size() - end_);
        text.copy(buffer_.data() + end_, n);
        end_ += n;
        text.remove_prefix(n);
    }
}

void TextFile::write(std::int64_t number) { write(std::to_string(number)); }

void TextFile::write_line(std::string_view text) {
    write(text);
    write("\r\n");
}

void TextFile::write_padded(std::string_view text, std::size_t width) {
    for (std::size_t i = text.size(); i < width; ++i) write(" ");
    write(text);
}

void TextFile::flush() {
    if (mode_ != Mode::Writing || end_ == 0) return;
    std::size_t done = 0;
    while (done < end_) {
        const ssize_t n = ::write(fd_, buffer_.data() + done, end_ - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        end_ = 0;
        // Some bytes stored and then no more: the file is short of what was written.
        if (done > 0 || n == 0)
            io_failure(SHORT_WRITE, "cannot write", name_.view(),
                       std::string("only part was stored (") + std::strerror(n < 0 ? errno : ENOSPC) + ")");
        else
            fail(errno, "cannot write");
        return;
    }
    end_ = 0;
}

}  // namespace console
