#pragma once
// One decoded key press: a character (one to four bytes, as typed) or a named key.
#include <array>
#include <cstdint>
#include <string_view>

namespace console {

struct Key {
    enum class Kind : std::uint8_t {
        Char,         // a character to take into the line: printable, Tab or another control byte
        Enter,        // CR or LF
        Backspace,    // Backspace (DEL or BS), Ctrl+S or the terminal's erase character
        Delete,       // Delete, or Ctrl+D: the character under the cursor
        Clear,        // a lone Esc, Ctrl+Y or the terminal's kill character: the whole line
        Left,         // also Ctrl+B
        Right,        // also Ctrl+F
        Home,         // also Ctrl+A
        End,          // also Ctrl+E
        WordLeft,     // Alt+B, Ctrl+Left
        WordRight,    // Alt+F, Ctrl+Right
        KillToStart,  // Ctrl+U
        KillToEnd,    // Ctrl+K
        RubOutWord,   // Ctrl+W
        Insert,       // toggles insert and overtype
        Up,           // history: older
        Down,         // history: newer
        Interrupt,    // Ctrl+C
        CursorReport,      // the terminal's answer to ESC[6n: ESC [ row ; col R
        BackgroundReport,  // the answer to OSC 11 ; ?: ESC ] 11 ; rgb:R/G/B, then BEL or ST
        DeviceAttributes,  // the answer to ESC [ c: ESC [ ? ... c
        Ignored,  // a key without a meaning here (Page keys, function keys, other Alt combinations,
                  // unknown sequences and strings) or Ctrl+Z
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
