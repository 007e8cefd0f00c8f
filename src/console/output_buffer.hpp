#pragma once
// Bytes on their way to a descriptor, held in one fixed buffer: the screen and every text file
// open for writing use it. What does not fit is handed on in pieces, so output of any length
// streams through without being held whole.
//
// Pieces go in as cheaply as the compiler can make it, wherever it puts the code: a literal's
// size is known from its type, so its copy is a few fixed moves; a Text, all of whose bytes can
// be read, and a padded text (a line in the input buffer) are copied as one block of 16, 32 or
// 64 bytes (the room behind the buffer's end takes what that moves past the text); any other
// piece is copied by its size.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "text/short_copy.hpp"
#include "text/text.hpp"

namespace console {

// Anything that reads as text: a literal, a string, a string view, a text::Text.
template <class T>
concept TextPiece = std::is_convertible_v<const T&, std::string_view>;

// A piece as the bytes it holds; a literal's are its array, less the NUL.
template <std::size_t N>
constexpr std::string_view piece_bytes(const char (&literal)[N]) {
    return {literal, N - 1};
}
template <TextPiece Piece>
constexpr std::string_view piece_bytes(const Piece& piece) {
    return std::string_view(piece);
}

class OutputBuffer {
public:
    static constexpr std::size_t kCapacity = std::size_t{128} * 1024;

    OutputBuffer() = default;
    // Takes over what `other` holds (only that is copied); `other` is left empty.
    OutputBuffer(OutputBuffer&& other) noexcept : end_(other.end_ - other.begin_) {
        std::memcpy(bytes_.data(), other.bytes_.data() + other.begin_, end_);
        other.drop();
    }
    OutputBuffer& operator=(OutputBuffer&&) = delete;
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    // Appends `bytes`. Whenever the buffer is full, `flush()` is called, which must write
    // pending() and mark it consumed (or throw).
    template <class Flush>
    void put(std::string_view bytes, Flush&& flush) {
        if (bytes.size() <= kCapacity - end_) {  // nearly always: a copy and nothing else
            text::copy_short(bytes_.data() + end_, bytes.data(), bytes.size());
            end_ += bytes.size();
            return;
        }
        put_in_pieces(bytes, flush);
    }

    // Appends the pieces one after another, as put() of each would, with one look at the room
    // left: a prompt, a line and its end go in as cheaply as one of them.
    template <class Flush, TextPiece... Pieces>
    [[gnu::always_inline]] void put_all(Flush&& flush, const Pieces&... pieces) {
        const std::size_t size = (piece_bytes(pieces).size() + ... + 0);
        if (size > kCapacity - end_) [[unlikely]] {
            (put(piece_bytes(pieces), flush), ...);
            return;
        }
        char* at = bytes_.data() + end_;
        ((at = copy_to(at, pieces)), ...);  // each copy of a literal folds to a few moves
        end_ += size;
    }

    // One byte, as put() would append it.
    template <class Flush>
    void put(char byte, Flush&& flush) {
        if (end_ == kCapacity) [[unlikely]]
            flush();
        bytes_[end_++] = byte;
    }

    // A number in decimal, "-" before a negative one, as put() would append it.
    template <class Flush>
    void put_number(std::int64_t number, Flush&& flush) {
        constexpr std::size_t kLongest = 20;  // "-9223372036854775808"
        if (kCapacity - end_ < kLongest) [[unlikely]]
            flush();
        char* const start = bytes_.data() + end_;
        end_ += static_cast<std::size_t>(std::to_chars(start, start + kLongest, number).ptr - start);
    }

    std::string_view pending() const { return {bytes_.data() + begin_, end_ - begin_}; }
    bool empty() const { return begin_ == end_; }
    // How many bytes put() takes before it next calls its flush.
    std::size_t room() const { return kCapacity - end_; }
    // The first n bytes of pending() have been written.
    void consumed(std::size_t n) {
        begin_ += n;
        if (begin_ == end_) begin_ = end_ = 0;
    }
    // Forgets what is pending: after a failed write, which is never tried again.
    void drop() { begin_ = end_ = 0; }

private:
    template <class Flush>
    [[gnu::noinline]] void put_in_pieces(std::string_view bytes, Flush& flush) {
        while (bytes.size() > kCapacity - end_) {
            const std::size_t n = kCapacity - end_;
            append(bytes.substr(0, n));
            bytes.remove_prefix(n);
            flush();
        }
        append(bytes);
    }

    // Copies `piece` to `at`; returns where it ends.
    template <TextPiece Piece>
    [[gnu::always_inline]] static char* copy_to(char* at, const Piece& piece) {
        const std::string_view bytes = piece_bytes(piece);
        if constexpr (std::is_same_v<Piece, text::Text> || std::is_same_v<Piece, text::PaddedText>)
            text::copy_padded(at, bytes.data(), bytes.size());
        else
            text::copy_short(at, bytes.data(), bytes.size());
        return at + bytes.size();
    }

    void append(std::string_view bytes) {
        if (bytes.empty()) return;
        if (begin_ > 0 && bytes.size() > kCapacity - end_) {
            std::memmove(bytes_.data(), bytes_.data() + begin_, end_ - begin_);
            end_ -= begin_;
            begin_ = 0;
        }
        std::memcpy(bytes_.data() + end_, bytes.data(), bytes.size());
        end_ += bytes.size();
    }

    // Only [begin_, end_) is ever read; the padding behind takes what a padded copy moves past
    // the end.
    std::array<char, kCapacity + text::kPadding> bytes_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

}  // namespace console
