/*
 * Turns a key press into text for test failure messages: the kind's name and, for a character key,
 * its bytes in hexadecimal and the text itself.
 */
#pragma once
// Readable key presses in test messages: "Char(61 'a')", "Left".
#include <ostream>
#include <string_view>

#include "editor/key.hpp"

namespace editor {

inline std::string_view kind_name(Key::Kind kind) {
    using Kind = Key::Kind;
    // There is no default label, so a compiler that warns about unhandled enumerators can name a
    // kind missing here; the return after the switch serves values outside the list.
    switch (kind) {
        case Kind::character: return "character";
        case Kind::enter: return "enter";
        case Kind::backspace: return "backspace";
        case Kind::delete_forward: return "delete_forward";
        case Kind::clear: return "clear";
        case Kind::left: return "left";
        case Kind::right: return "right";
        case Kind::home: return "home";
        case Kind::end: return "end";
        case Kind::word_left: return "word_left";
        case Kind::word_right: return "word_right";
        case Kind::kill_to_start: return "kill_to_start";
        case Kind::kill_to_end: return "kill_to_end";
        case Kind::rub_out_word: return "rub_out_word";
        case Kind::insert: return "insert";
        case Kind::up: return "up";
        case Kind::down: return "down";
        case Kind::interrupt: return "interrupt";
        case Kind::cursor_report: return "cursor_report";
        case Kind::background_report: return "background_report";
        case Kind::device_attributes: return "device_attributes";
        case Kind::ignored: return "ignored";
    }
    return "?";
}

// gtest finds this by argument-dependent lookup.
inline void PrintTo(const Key& key, std::ostream* os) {
    *os << kind_name(key.kind);
    if (key.kind == Key::Kind::character) {
        *os << "(";
        // The mask undoes sign extension where char is signed: the byte 0xC3 would otherwise print
        // as ffffffc3. The letter a comes out as character(61 'a').
        for (const char c : key.text()) *os << std::hex << (static_cast<unsigned>(c) & 0xFF) << std::dec << ' ';
        *os << "'" << key.text() << "')";
    }
}

}  // namespace editor
