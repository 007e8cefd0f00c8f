#include "console/answers_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "console/descriptor.hpp"
#include "console/stop.hpp"

namespace console {
namespace {

// The size of the file's pages: one write is stored page by page, so a write that a kill cuts
// short ends on a page boundary.
constexpr std::uint64_t kPage = 4096;
// The most bytes of a line the file takes before its LF: the longest answer and one CR more.
constexpr std::size_t kLongestLine = text::kTypedMax + 1;

}  // namespace

std::optional<std::string> AnswersFile::open() {
    // Non-blocking, so that a device or FIFO of that name hangs nothing before it is refused;
    // never the controlling terminal.
    OwnedDescriptor fd(::open(name_.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666));
    if (!fd.open()) return std::string(std::strerror(errno));
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) return std::string(std::strerror(errno));
    if (!S_ISREG(status.st_mode)) return std::string("not a regular file");
    fd_ = std::move(fd);
    whole_end_ = static_cast<std::uint64_t>(status.st_size);
    find_torn_line();
    return std::nullopt;
}

// Each line the program appends is written whole or, when it crosses a page boundary, by a
// write of its own (hand_over): a run killed in that write can leave the line cut at the
// boundary, never elsewhere. So a last line without its LF that ends exactly on a page
// boundary, and is no longer than a line the program writes, is taken as cut: it is never read,
// and it leaves the file before the first line is added. (A last line that an editor saved
// without its LF ends there once in 4096 files.)
void AnswersFile::find_torn_line() {
    readable_end_ = whole_end_;
    if (whole_end_ == 0 || whole_end_ % kPage != 0) return;
    std::array<char, kLongestLine + 1> tail{};
    const std::uint64_t from = whole_end_ - tail.size();  // a page holds more than the tail
    if (::pread(fd_.get(), tail.data(), tail.size(), static_cast<off_t>(from)) != static_cast<ssize_t>(tail.size()))
        return;
    const std::string_view stored(tail.data(), tail.size());
    const std::size_t lf = stored.rfind('\n');
    if (lf == stored.size() - 1 || lf == std::string_view::npos) return;  // whole, or no line of ours
    torn_ = text::Text(stored.substr(lf + 1));
    readable_end_ = whole_end_ = from + lf + 1;
}

std::optional<IoError> AnswersFile::cut_torn_line() {
    if (!torn_ || torn_cut_) return std::nullopt;
    if (::ftruncate(fd_.get(), static_cast<off_t>(whole_end_)) != 0) return io_error(errno, "cannot write", name_);
    torn_cut_ = true;
    return std::nullopt;
}

bool AnswersFile::more() {
    if (at_end_ || !fd_.open()) return false;
    const std::size_t got = unread_.refill([this](char* bytes, std::size_t n) {
        // Never past the end of the lines that are read: a line cut short is not.
        const std::size_t room = static_cast<std::size_t>(std::min<std::uint64_t>(n, readable_end_ - read_));
        if (room == 0) return std::size_t{0};
        const ReadOutcome outcome = read_some(fd_.get(), bytes, room, hand_overs_);
        if (outcome.error != 0) throw Stop::for_io_error(io_error(outcome.error, "cannot read", name_));
        read_ += outcome.size;
        return outcome.size;
    });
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
    if (!fd_.open()) return;
    // A CR right before the LF is dropped when the line is read back: one CR more keeps the
    // answer's own. A line of 254 bytes that ends in CR becomes 255, and is read back cut to
    // its 254, where no CR is dropped.
    const bool ends_in_cr = line.ends_with('\r');
    const std::size_t size = (open_end_ ? 1 : 0) + line.size() + (ends_in_cr ? 1 : 0) + 1;
    if (size > out_.room()) flush();  // the buffer is handed over in whole lines only
    const auto never = [] {};         // the room is there
    if (open_end_) {
        out_.put('\n', never);
        open_end_ = false;
    }
    out_.put(line, never);
    if (ends_in_cr) out_.put('\r', never);
    out_.put('\n', never);
}

std::optional<IoError> AnswersFile::hand_over(Waiting waiting) {
    if (!fd_.open()) return std::nullopt;
    if (!out_.empty())
        if (std::optional<IoError> error = cut_torn_line()) {
            out_.drop();
            return error;
        }
    for (;;) {
        if (piece_.empty()) {
            if (out_.empty()) return std::nullopt;
            take_piece();
        }
        // A signal's Stop leaves the rest of the piece for the way out's hand-over, and only there.
        if (std::optional<IoError> error =
                failure_of(write_buffer(fd_.get(), piece_, waiting), "cannot write", name_)) {
            out_.drop();
            drop_partial_line();
            return error;
        }
        whole_end_ += piece_size_;
    }
}

void AnswersFile::take_piece() {
    // The lines up to the file's next page boundary, or the one line that crosses it.
    const std::string_view pending = out_.pending();
    const std::size_t room = kPage - whole_end_ % kPage;
    std::size_t end = pending.size();
    if (end > room) {
        const std::size_t last = pending.rfind('\n', room - 1);
        end = last != std::string_view::npos ? last + 1 : pending.find('\n', room) + 1;
    }
    piece_.put(pending.substr(0, end), [] {});
    out_.consumed(end);
    piece_size_ = end;
}

void AnswersFile::drop_partial_line() {
    struct stat status {};
    if (::fstat(fd_.get(), &status) != 0) return;
    const auto size = static_cast<std::uint64_t>(status.st_size);
    if (size <= whole_end_) return;
    // A line with its ends takes at most 257 bytes, so the last LF stored, if any, is among the
    // last bytes.
    std::array<char, 512> tail{};
    const std::uint64_t from = std::max(whole_end_, size - std::min<std::uint64_t>(size, tail.size()));
    const ssize_t got = ::pread(fd_.get(), tail.data(), size - from, static_cast<off_t>(from));
    std::uint64_t keep = whole_end_;
    if (got > 0) {
        const std::string_view stored(tail.data(), static_cast<std::size_t>(got));
        if (const std::size_t lf = stored.rfind('\n'); lf != std::string_view::npos) keep = from + lf + 1;
    }
    if (::ftruncate(fd_.get(), static_cast<off_t>(keep)) == 0) whole_end_ = keep;
}

}  // namespace console
