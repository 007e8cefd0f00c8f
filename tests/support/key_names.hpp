#pragma once
// Readable key presses in test messages: "Char(61 'a')", "Left".
#include <ostream>
#include <string_view>

#include "console/key.hpp"

namespace console {

inline std::string_view kind_name(Key::Kind kind) {
    using Kind = Key::Kind;
    switch (kind) {
        case Kind::Char: return "Char";
        case Kind::Enter: return "Enter";
        case Kind::Backspace: return "Backspace";
        case Kind::Delete: return "Delete";
        case Kind::Clear: return "Clear";
        case Kind::Left: return "Left";
        case Kind::Right: return "Right";
        case Kind::Home: return "Home";
        case Kind::End: return "End";
        case Kind::WordLeft: return "WordLeft";
        case Kind::WordRight: return "WordRight";
        case Kind::KillToStart: return "KillToStart";
        case Kind::KillToEnd: return "KillToEnd";
        case Kind::RubOutWord: return "RubOutWord";
        case Kind::Insert: return "Insert";
        case Kind::Up: return "Up";
        case Kind::Down: return "Down";
        case Kind::Interrupt: return "Interrupt";
        case Kind::CursorReport: return "CursorReport";
        case Kind::BackgroundReport: return "BackgroundReport";
        case Kind::DeviceAttributes: return "DeviceAttributes";
        case Kind::Ignored: return "Ignored";
    }
    return "?";
}

// gtest finds this by argument-dependent lookup.
inline void PrintTo(const Key& key, std::ostream* os) {
    *os << kind_name(key.kind);
    if (key.kind == Key::Kind::Char) {
        *os << "(";
        for (const char c : key.text()) *os << std::hex << (static_cast<unsigned>(c) & 0xFF) << std::dec << ' ';
        *os << "'" << key.text() << "')";
    }
}

}  // namespace console
