#pragma once
// UTF-8 as the console reads it: where one character's bytes end. A byte that starts no
// well-formed character (a stray continuation byte, an overlong or surrogate form, a cut-off
// sequence) counts as a character of one byte of its own.
#include <cstddef>
#include <string_view>

namespace text::utf8 {

// Bytes a character led by this byte has: 1 for ASCII, 2 to 4 for a multi-byte lead, 0 for a
// byte that can lead no character.
constexpr std::size_t sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Whether `next` may follow `lead` as the second byte of its character (the range that rules
// out overlong forms, surrogates and code points past U+10FFFF).
constexpr bool second_byte_fits(unsigned char lead, unsigned char next) {
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
    return next >= low && next <= high;
}

constexpr bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length of the character that starts at s[0]: its sequence when well formed, else 1.
constexpr std::size_t char_length(std::string_view s) {
    if (s.empty()) return 0;
    const auto lead = static_cast<unsigned char>(s[0]);
    const std::size_t n = sequence_length(lead);
    if (n <= 1 || n > s.size()) return 1;
    if (!second_byte_fits(lead, static_cast<unsigned char>(s[1]))) return 1;
    for (std::size_t i = 2; i < n; ++i)
        if (!is_continuation(static_cast<unsigned char>(s[i]))) return 1;
    return n;
}

// The characters of a text, one after another, as char_length cuts them:
//     for (std::string_view ch : utf8::characters(text)) ...
class Characters {
public:
    class Iterator {
    public:
        constexpr Iterator() = default;
        constexpr explicit Iterator(std::string_view rest) : rest_(rest), size_(char_length(rest)) {}

        constexpr std::string_view operator*() const { return rest_.substr(0, size_); }
        constexpr Iterator& operator++() {
            rest_.remove_prefix(size_);
            size_ = char_length(rest_);
            return *this;
        }
        constexpr bool operator==(const Iterator& other) const { return rest_.size() == other.rest_.size(); }

    private:
        std::string_view rest_;
        std::size_t size_ = 0;
    };

    constexpr explicit Characters(std::string_view s) : text_(s) {}
    constexpr Iterator begin() const { return Iterator(text_); }
    constexpr Iterator end() const { return Iterator(text_.substr(text_.size())); }

private:
    std::string_view text_;
};

constexpr Characters characters(std::string_view s) { return Characters(s); }

// The code point of a well-formed character of two or more bytes (as char_length measured it).
constexpr char32_t decode(std::string_view ch) {
    char32_t c = static_cast<unsigned char>(ch[0]) & (0x7Fu >> ch.size());
    for (std::size_t i = 1; i < ch.size(); ++i) c = (c << 6) | (static_cast<unsigned char>(ch[i]) & 0x3Fu);
    return c;
}

}  // namespace text::utf8
