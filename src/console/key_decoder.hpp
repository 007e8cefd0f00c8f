#pragma once
// Turns the bytes a terminal sends into key presses. Pure: no I/O and no clock. The caller
// feeds bytes as they arrive and calls timeout() when no further byte came within a short wait,
// which is how a lone Esc is told from the start of an escape sequence.
//
// Sequences understood (xterm, VT100/VT220, rxvt and the Linux console):
//   CSI  ESC [ params intermediates final    e.g. ESC[D  ESC[1;5C  ESC[3~  ESC[15~  ESC[[A
//   SS3  ESC O final                         e.g. ESC O D  ESC O P
//   Left ESC[D ESC O D    Right ESC[C ESC O C    Home ESC[H ESC O H ESC[1~ ESC[7~
//   End  ESC[F ESC O F ESC[4~ ESC[8~
// ESC [ row ; col R, the answer to a cursor position query, is Kind::CursorReport. Every other
// complete sequence (Delete, Insert, Up, Down, Page Up/Down, function keys, with or without
// modifiers) and ESC followed by a character (an Alt combination) is Kind::Ignored.
#include <cstdint>
#include <optional>

#include "console/key.hpp"

namespace console {

class KeyDecoder {
public:
    std::optional<Key> feed(unsigned char byte);
    // No byte arrived in time: a lone ESC becomes Clear, a cut-off sequence is dropped, the bytes
    // of a cut-off UTF-8 character are taken as they are.
    std::optional<Key> timeout();
    // True while the bytes fed so far are the start of a longer key.
    bool mid_key() const { return state_ != State::Ground; }
    // The 1-based column of the last cursor report.
    unsigned reported_column() const { return report_col_; }
    // A byte that cuts a UTF-8 character short ends that character and begins a key of its own:
    // feed() then returns the cut character, and this the key the byte began, if complete.
    std::optional<Key> take_extra() {
        std::optional<Key> k = extra_;
        extra_.reset();
        return k;
    }

private:
    enum class State : std::uint8_t { Ground, Escape, Csi, Ss3, Utf8 };

    std::optional<Key> ground(unsigned char byte);
    std::optional<Key> csi(unsigned char byte);
    std::optional<Key> finish_utf8();

    State state_ = State::Ground;
    // CSI: the first parameter (enough to tell ESC[3~ from ESC[1;5C) and whether any
    // intermediate or private byte made the sequence one we do not know.
    unsigned first_param_ = 0;
    unsigned second_param_ = 0;
    unsigned param_count_ = 1;
    unsigned report_col_ = 0;
    bool unknown_ = false;
    bool linux_fkey_ = false;  // ESC [ [ x: Linux console F1 to F5
    // UTF-8: the bytes so far and how many the lead byte announced.
    Key utf8_{};
    std::uint8_t utf8_need_ = 0;
    bool alt_ = false;  // the character comes with Alt and is dropped
    std::optional<Key> extra_;
};

}  // namespace console
