#pragma once
// Bytes read from a descriptor and not used yet, in one fixed buffer: the terminal's input, the
// answers file and every text file read by line use it. It is filled only once all it held was
// used, so what the reader has not asked for stays with the kernel.
#include <array>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "text/short_copy.hpp"

namespace console {

template <std::size_t Capacity>
class InputBuffer {
public:
    InputBuffer() = default;
    // Copies only what is pending.
    InputBuffer(const InputBuffer& other) : begin_(other.begin_), end_(other.end_) {
        std::memcpy(bytes_.data() + begin_, other.bytes_.data() + begin_, end_ - begin_);
    }
    InputBuffer& operator=(const InputBuffer&) = delete;

    bool empty() const { return begin_ == end_; }
    // What has been read and not used yet; consume(n) uses its first n bytes.
    std::string_view pending() const { return {bytes_.data() + begin_, end_ - begin_}; }
    void consume(std::size_t n) {
        assert(n <= end_ - begin_);
        begin_ += n;
    }
    // Any part of pending() can be copied as a padded text: the buffer goes on far enough.
    text::PaddedText padded(std::string_view part) const {
        assert(part.data() >= bytes_.data() + begin_ && part.data() + part.size() <= bytes_.data() + end_);
        return {part};
    }
    unsigned char take() {
        assert(!empty());
        return static_cast<unsigned char>(bytes_[begin_++]);
    }

    // Once everything pending is used: `read(bytes, n)` puts up to n bytes at `bytes` and says
    // how many (0 at the end of the input). Returns that number.
    template <class Read>
    std::size_t refill(Read&& read) {
        assert(empty());
        begin_ = 0;
        end_ = 0;
        const std::size_t got = read(bytes_.data(), Capacity);
        assert(got <= Capacity);
        end_ = got;
        return got;
    }

    // Forgets what is pending (a file opened anew).
    void clear() { begin_ = end_ = 0; }

private:
    // What is read goes into the first Capacity bytes; only [begin_, end_) is ever read but by a
    // padded copy, which the padding behind takes. Left uninitialised: what a padded copy moves
    // past a text is never used, and a buffer of 128 KiB zeroed would cost every start its pages.
    std::array<char, Capacity + text::kPadding> bytes_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

}  // namespace console
