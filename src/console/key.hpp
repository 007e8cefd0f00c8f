#pragma once
// One decoded key press: a character (one to four bytes, as typed) or a named key.
#include <array>
#include <cstdint>
#include <string_view>

namespace console {

struct Key {
    enum class Kind : std::uint8_t {
        Char,       // a character to take into the line: printable, Tab or another control byte
        Enter,      // CR or LF
        Backspace,  // Backspace (DEL or BS) or Ctrl+S
        Clear,      // a lone Esc or Ctrl+Y
        Left,
        Right,
        Home,
        End,
        Interrupt,  // Ctrl+C
        CursorReport,  // the terminal's answer to ESC[6n: ESC [ row ; col R
        Ignored,    // a key without a character (Delete, Insert, Up, Down, Page keys, function keys,
                    // Alt combinations, unknown sequences) or Ctrl+Z
    };

    Kind kind = Kind::Ignored;
    std::array<char, 4> bytes{};  // the character's bytes, for Kind::Char
    std::uint8_t size = 0;

    static Key named(Kind k) { return Key{k, {}, 0}; }
    static Key character(std::string_view s) {
        Key key{Kind::Char, {}, 0};
        for (char c : s.substr(0, key.bytes.size())) key.bytes[key.size++] = c;
        return key;
    }
    std::string_view text() const { return {bytes.data(), size}; }
    friend bool operator==(const Key& a, const Key& b) { return a.kind == b.kind && a.text() == b.text(); }
};

}  // namespace console
