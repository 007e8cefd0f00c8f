#pragma once
// Copies whose size is known only at run time and is nearly always small: a line typed, a
// prompt, an item number. GCC expands a memcpy, or a copying loop, whose size it knows to be
// bounded into `rep movs`, which takes dozens of cycles to start. Up to 64 bytes these few
// overlapping moves take a handful; longer copies go to the library's memcpy.
#include <cstddef>
#include <cstring>
#include <string_view>

namespace text {

// How far past its start a padded text's bytes can be read, whatever its length.
inline constexpr std::size_t kPadding = 64;

// A text that lies in a buffer going on at least kPadding bytes past its start (a line in the
// input buffer), so that it can be copied as one fixed block.
struct PaddedText {
    std::string_view text;
    operator std::string_view() const { return text; }  // NOLINT: reads like the text it is
};

[[gnu::noinline]] inline void copy_long(char* to, const char* from, std::size_t n) { std::memcpy(to, from, n); }

[[gnu::always_inline]] inline void copy_short(char* to, const char* from, std::size_t n) {
    if (n > 64) {
        copy_long(to, from, n);
    } else if (n > 32) {
        std::memcpy(to, from, 32);
        std::memcpy(to + n - 32, from + n - 32, 32);
    } else if (n >= 16) {
        std::memcpy(to, from, 16);
        std::memcpy(to + n - 16, from + n - 16, 16);
    } else if (n >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else if (n > 0) {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
}

// Copies n bytes from `from`, which can be read kPadding bytes on, to `to`, which can be written
// as far: one or two fixed moves and no size to branch on. What is copied past the n bytes is
// left to be written over.
[[gnu::always_inline]] inline void copy_padded(char* to, const char* from, std::size_t n) {
    if (n <= 16) {
        std::memcpy(to, from, 16);
    } else if (n <= 32) {
        std::memcpy(to, from, 32);
    } else if (n <= kPadding) {
        std::memcpy(to, from, kPadding);
    } else {
        copy_long(to, from, n);
    }
}

}  // namespace text
