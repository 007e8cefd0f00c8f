#pragma once
// Bytes on their way to a descriptor, held in one fixed buffer: the screen and every text file
// open for writing use it. What does not fit is handed on in pieces, so output of any length
// streams through without being held whole.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace console {

class OutputBuffer {
public:
    static constexpr std::size_t kCapacity = 256 * 1024;

    // Appends `bytes`. Whenever the buffer is full, `flush()` is called, which must write
    // pending() and mark it consumed (or throw).
    template <class Flush>
    void put(std::string_view bytes, Flush&& flush) {
        if (bytes.size() <= kCapacity - end_) {  // nearly always: a copy and nothing else
            std::memcpy(bytes_.data() + end_, bytes.data(), bytes.size());
            end_ += bytes.size();
            return;
        }
        while (bytes.size() > kCapacity - end_) {
            const std::size_t n = kCapacity - end_;
            append(bytes.substr(0, n));
            bytes.remove_prefix(n);
            flush();
        }
        append(bytes);
    }

    // One byte, as put() would append it.
    template <class Flush>
    void put(char byte, Flush&& flush) {
        if (end_ == kCapacity) flush();
        bytes_[end_++] = byte;
    }

    std::string_view pending() const { return {bytes_.data() + begin_, end_ - begin_}; }
    bool empty() const { return begin_ == end_; }
    // The first n bytes of pending() have been written.
    void consumed(std::size_t n) {
        begin_ += n;
        if (begin_ == end_) begin_ = end_ = 0;
    }
    // Forgets what is pending: after a failed write, which is never tried again.
    void drop() { begin_ = end_ = 0; }

private:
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

    std::array<char, kCapacity> bytes_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

}  // namespace console
