#pragma once
// A text of at most 255 bytes held in place: every line the program reads, types or writes
// from a fixed buffer passes through this type. Longer input is cut, never grown.
#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "text/short_copy.hpp"

namespace text {

inline constexpr std::size_t kTextMax = 255;   // longest text a line read from a file gives
inline constexpr std::size_t kTypedMax = 254;  // longest line the keyboard gives

class Text {
public:
    Text() = default;
    Text(std::string_view s) { assign(s); }  // NOLINT: a text is made from any string, cut to fit
    // From a text that can be read past its end: one fixed move when it is short, which the
    // output buffer's copy of it then reads back whole.
    static_assert(kPadding <= kTextMax);
    explicit Text(PaddedText s) : size_(std::min(kTextMax, s.text.size())) {
        if (size_ <= kPadding)
            copy_padded(bytes_.data(), s.text.data(), size_);
        else
            copy_short(bytes_.data(), s.text.data(), size_);
    }
    // Copies move only the bytes in use.
    Text(const Text& other) : size_(other.size_) { copy_short(bytes_.data(), other.bytes_.data(), size_); }
    Text& operator=(const Text& other) {
        if (this != &other) assign(other.view());
        return *this;
    }

    void assign(std::string_view s) {
        size_ = 0;
        append(s);
    }
    void clear() { size_ = 0; }
    // Appends as much of s as fits; returns false when something had to be left out.
    bool append(std::string_view s) {
        const std::size_t n = std::min(kTextMax - size_, s.size());
        copy_short(bytes_.data() + size_, s.data(), n);
        size_ += n;
        return n == s.size();
    }
    bool push_back(char c) { return append(std::string_view(&c, 1)); }

    std::string_view view() const { return {bytes_.data(), size_}; }
    operator std::string_view() const { return view(); }  // NOLINT: reads like the string it is
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    char operator[](std::size_t i) const { return bytes_[i]; }
    char& operator[](std::size_t i) {
        assert(i < size_);
        return bytes_[i];
    }

    friend bool operator==(const Text& a, const Text& b) { return a.view() == b.view(); }

private:
    // Only the first size_ bytes mean anything. All of them can be read, whatever the size: the
    // output buffer copies a Text as one block.
    std::array<char, kTextMax> bytes_;
    std::size_t size_ = 0;
};

}  // namespace text
