#pragma once
// Text files named relative to the current directory. Lines are read up to CR LF, LF or CR
// alone and cut to 255 characters (the rest of the line skipped); past the end a read gives an
// empty text, however often. Lines are written with CR LF through a fixed buffer, so a line of
// any length streams to the file without being held. Failures go through io_failure().
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/text.hpp"

namespace console {

class TextFile {
public:
    TextFile() = default;
    explicit TextFile(std::string_view name) : name_(name) {}
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    void bind(std::string_view name) { name_.assign(name); }
    void open_for_reading();
    void create();  // creates the file or empties an existing one, open for writing
    void close();

    Text read_line();

    void write(std::string_view text);
    void write(std::int64_t number);
    void write_line(std::string_view text = {});
    void write_padded(std::string_view text, std::size_t width);

    // Hands what is buffered to the operating system.
    void flush();

private:
    enum class Mode : std::uint8_t { Closed, Reading, Writing };

    bool fill();  // reads the next block; false at the end of the file
    void open(int flags, std::string_view what);
    void fail(int code, std::string_view what);

    Text name_;
    int fd_ = -1;
    Mode mode_ = Mode::Closed;
    std::array<char, 8192> buffer_{};
    std::size_t begin_ = 0;  // reading: next unread byte
    std::size_t end_ = 0;    // reading: bytes in the buffer; writing: bytes waiting
    bool at_end_ = false;
    bool after_cr_ = false;  // the last line ended in CR: an LF that follows belongs to it
};

// Hands every file open for writing to the operating system: called before the program waits
// for input and on every way out, so nothing that was answered is lost.
void flush_open_files();

}  // namespace console
