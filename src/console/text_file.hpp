#pragma once
// Text files named relative to the current directory. Lines are read up to CR LF, LF or CR
// alone and cut to 255 characters (the rest of the line skipped); past the end a read gives an
// empty text, however often. Lines are written with CR LF through a fixed buffer, so a line of
// any length streams to the file without being held. A failure is the automatic stop, except
// when the caller only asks whether a file can be read (readable_or_why).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "console/hand_over.hpp"
#include "console/input_buffer.hpp"
#include "console/output_buffer.hpp"
#include "console/owned_descriptor.hpp"
#include "text/text.hpp"

namespace console {

// True when `name` is a regular file, or a link to one, now.
bool is_regular_file(std::string_view name);
// 0 when the file `name` exists and can be read, else the system's error number: asked of the
// file system alone, with nothing opened.
int readable_or_why(std::string_view name);

class TextFile final : public HandOver {
public:
    explicit TextFile(std::string_view name) : name_(name) {}
    TextFile(TextFile&& other) noexcept;
    TextFile& operator=(TextFile&&) = delete;
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    std::string_view name() const { return name_.view(); }

    // Opens the file for reading at its first line. Should a read have to wait (a FIFO),
    // `hand_overs` hands every output over first.
    void open_for_reading(const HandOvers& hand_overs);
    void create();      // creates the file or empties an existing one, open for writing
    void create_new();  // creates the file where nothing of that name exists, not even a link
    // As create, keeping an existing regular file of that name first: it is renamed to the name
    // with "~" added, which replaces an older file of that name. A rename that fails is the
    // automatic stop, before the file is touched.
    void create_keeping_backup();
    void close();

    text::Text read_line();

    void write(std::string_view text) {
        if (mode_ == Mode::writing) out_.put(text, [this] { flush(); });
    }
    void write(std::int64_t number) {
        if (mode_ == Mode::writing) out_.put_number(number, [this] { flush(); });
    }
    // Pieces of text written one after another, as cheaply as one.
    template <TextPiece... Pieces>
    requires(sizeof...(Pieces) >= 2) [[gnu::always_inline]] void write(const Pieces&... pieces) {
        if (mode_ == Mode::writing) out_.put_all([this] { flush(); }, pieces...);
    }
    // The pieces, then a line end.
    template <TextPiece... Pieces>
    [[gnu::always_inline]] void write_line(const Pieces&... pieces) {
        if (mode_ == Mode::writing) out_.put_all([this] { flush(); }, pieces..., "\r\n");
    }
    // The text preceded by spaces up to `width` characters; a longer text is written whole.
    void write_padded(std::string_view text, std::size_t width);

    // Hands what is buffered to the operating system, waiting as long as it takes.
    void flush();
    std::optional<IoError> hand_over(Waiting waiting) override;

private:
    enum class Mode : std::uint8_t { closed, reading, writing };

    int open(int flags);
    [[noreturn]] void fail(int code, std::string_view action) const;
    bool fill();  // reads the next block; false at the end of the file

    text::Text name_;
    OwnedDescriptor fd_;
    Mode mode_ = Mode::closed;
    OutputBuffer out_;
    const HandOvers* hand_overs_ = nullptr;  // while open for reading
    InputBuffer<8192> in_;
    bool at_end_ = false;
    bool after_cr_ = false;  // the last line ended in CR: an LF that follows belongs to it
};

}  // namespace console
