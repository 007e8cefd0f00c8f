#pragma once
// One decoded key press: a character (one to four bytes, as typed) or a named key.
#include <array>
#include <cstdint>
#include <string_view>

namespace editor {

struct Key {
    enum class Kind : std::uint8_t {
        character,          // a character to take into the line: printable, Tab or another control byte
        enter,              // CR or LF
        backspace,          // Backspace (DEL or BS), Ctrl+S or the terminal's erase character
        delete_forward,     // Delete, or Ctrl+D: the character under the cursor
        clear,              // a lone Esc, Ctrl+Y or the terminal's kill character: the whole line
        left,               // also Ctrl+B
        right,              // also Ctrl+F
        home,               // also Ctrl+A
        end,                // also Ctrl+E
        word_left,          // Alt+B, Ctrl+Left
        word_right,         // Alt+F, Ctrl+Right
        kill_to_start,      // Ctrl+U
        kill_to_end,        // Ctrl+K
        rub_out_word,       // Ctrl+W
        insert,             // toggles insert and overtype
        up,                 // history: older
        down,               // history: newer
        interrupt,          // Ctrl+C
        cursor_report,      // the terminal's answer to ESC[6n: ESC [ row ; col R
        background_report,  // the answer to OSC 11 ; ?: ESC ] 11 ; rgb:R/G/B, then BEL or ST
        device_attributes,  // the answer to ESC [ c: ESC [ ? ... c
        ignored,            // a key without a meaning here (Page keys, function keys, other Alt combinations,
                            // unknown sequences and strings) or Ctrl+Z
    };

    Kind kind = Kind::ignored;
    std::array<char, 4> bytes{};  // the character's bytes, for Kind::character
    std::uint8_t size = 0;

    static Key named(Kind k) { return Key{k, {}, 0}; }
    static Key character(std::string_view s) {
        Key key{Kind::character, {}, 0};
        for (char c : s.substr(0, key.bytes.size())) key.bytes[key.size++] = c;
        return key;
    }
    std::string_view text() const { return {bytes.data(), size}; }
    friend bool operator==(const Key& a, const Key& b) { return a.kind == b.kind && a.text() == b.text(); }
};

}  // namespace editor
