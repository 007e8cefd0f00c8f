#pragma once
// Turns the bytes a terminal sends into key presses. Pure: no I/O and no clock. The caller
// feeds bytes as they arrive and calls timeout() when no further byte came within a short wait
// (about 100 ms), which is how a lone Esc is told from the start of an escape sequence.
//
// Control bytes, and the Key::Kind each is:
//   CR LF enter    DEL BS Ctrl+S backspace    Ctrl+Y clear    Ctrl+C interrupt    Ctrl+Z ignored
//   Ctrl+A home    Ctrl+E end    Ctrl+B left    Ctrl+F right    Ctrl+D delete_forward
//   Ctrl+U kill_to_start    Ctrl+K kill_to_end    Ctrl+W rub_out_word
//   the terminal's erase character backspace and kill character clear, when given (EditChars)
//   every other control byte, Tab among them, is a character.
// Sequences (xterm, VT100/VT220, rxvt, the Linux console, tmux):
//   CSI  ESC [ params intermediates final    e.g. ESC[D  ESC[1;5C  ESC[3~  ESC[15~  ESC[[A
//   SS3  ESC O params final                  e.g. ESC O D  ESC O P  ESC O 5 D
//   Left ESC[D ESC O D    Right ESC[C ESC O C    Up ESC[A ESC O A    Down ESC[B ESC O B
//   Home ESC[H ESC O H ESC[1~ ESC[7~    End ESC[F ESC O F ESC[4~ ESC[8~
//   Insert ESC[2~    Delete ESC[3~
//   word_left  Alt+B (ESC b), Ctrl+Left or Alt+Left (ESC[1;5D ESC[1;3D), rxvt Ctrl+Left ESC O d
//   word_right Alt+F (ESC f), Ctrl+Right or Alt+Right (ESC[1;5C ESC[1;3C), rxvt ESC O c
//   An arrow with Ctrl or Alt (modifier parameter 3 to 16) moves by word; with Shift alone it is
//   the plain arrow. Up, Down, Home, End, Insert and Delete keep their meaning with any modifier,
//   also in rxvt's forms (ESC[a ESC[b ESC[c ESC[d for Shift+arrows, ESC O a ESC O b, and a
//   final $ ^ @ instead of ~ as in ESC[3$ or ESC[7^).
//   Alt+Ctrl+C (ESC Ctrl+C) is interrupt like Ctrl+C.
// Terminal reports:
//   ESC [ row ; col R          the cursor position: Kind::cursor_report, reported_column()
//   ESC [ ? ... c              primary device attributes: Kind::device_attributes
//   ESC ] 11 ; rgb:R/G/B       then BEL or ST (ESC \), 1 to 4 hex digits a channel: the
//                              background colour: Kind::background_report, reported_background()
// Every other complete sequence (Page Up/Down, function keys, ...), ESC followed by a character
// or a control byte (another Alt combination: Alt+X, Alt+Enter) and every other string (ESC ] OSC, ESC P DCS, ESC _
// APC, ESC ^ PM, ESC X SOS, up to its BEL or ST) is one Kind::ignored key; a string of any length is swallowed with a
// few bytes of state.
//
// Input that breaks a sequence is never lost: a control byte (C0 or DEL) or a byte from 0x80 up
// cuts a sequence or string short and is then the key it is, and an ESC inside one starts the
// next key (in a string, ESC \ is its end instead). Reports are printable ASCII, so this never
// cuts a report. An OSC report always starts with its number: ESC ] followed by anything but a
// digit (or BEL or ST) was Alt+], and what follows it is typed.
//
// Pauses. A pause (one timeout()) ends what may be a key pressed with Alt: ESC alone is Clear;
// ESC [, ESC O, ESC ] and the other introducers alone are an Alt combination, Ignored; a cut-off
// UTF-8 character is taken as it stands. Once a sequence or string has a byte after its
// introducer, it is a report or the bytes of one key and no person typed it: it outlasts pauses,
// since over a slow link the rest of a report can come well after its start and must not be
// typed. It is given up (Ignored) at its kPauseLimit-th pause in all, about a second of silence
// at the caller's ~100 ms wait; so a user's Alt+] or Alt+P followed within a key wait by typing
// loses at most the keys typed before the next control key (Enter, Backspace, an arrow) or
// before that second of pauses has passed.
#include <cstdint>
#include <optional>

#include "editor/color_report.hpp"
#include "editor/key.hpp"
#include "editor/rgb.hpp"

namespace editor {

// The byte that marks an edit character as switched off (_POSIX_VDISABLE on Linux).
inline constexpr unsigned char kSwitchedOff = 0;

// The terminal's own erase and kill characters (termios c_cc[VERASE] and c_cc[VKILL]). Only a
// control byte counts, and never _POSIX_VDISABLE, ESC or a byte that means a key of its own
// here: a kill character of Ctrl+U stays kill_to_start, an erase character of DEL is backspace
// anyway.

struct EditChars {
    std::optional<unsigned char> erase;
    std::optional<unsigned char> kill;
};

class KeyDecoder {
public:
    // Timeouts after which a sequence or string begun past its introducer is given up.
    static constexpr unsigned kPauseLimit = 10;

    KeyDecoder() = default;
    explicit KeyDecoder(EditChars chars);

    std::optional<Key> feed(unsigned char byte);
    // No byte arrived in time: see "Pauses" above.
    std::optional<Key> timeout();
    // True while the bytes fed so far are the start of a longer key.
    bool mid_key() const { return state_ != State::ground; }
    // The 1-based column of the last cursor report.
    unsigned reported_column() const { return report_col_; }
    // The colour of the last background report.
    Rgb reported_background() const { return background_; }
    // A byte that cuts a UTF-8 character short ends that character and begins a key of its own:
    // feed() then returns the cut character, and this the key the byte began, if complete.
    std::optional<Key> take_extra() {
        std::optional<Key> k = extra_;
        extra_.reset();
        return k;
    }

private:
    enum class State : std::uint8_t { ground, escape, csi, ss3, utf8, string, string_escape };

    std::optional<Key> ground(unsigned char byte);
    std::optional<Key> escape(unsigned char byte);
    std::optional<Key> csi(unsigned char byte);
    std::optional<Key> ss3(unsigned char byte);
    std::optional<Key> utf8(unsigned char byte);
    std::optional<Key> string_body(unsigned char byte);
    std::optional<Key> string_escape(unsigned char byte);
    std::optional<Key> control_key(unsigned char byte) const;
    std::optional<Key> finish_csi(unsigned char final);
    std::optional<Key> finish_utf8();
    std::optional<Key> finish_string();
    void begin_sequence(State state);
    void add_digit(unsigned char byte);
    void next_param();

    State state_ = State::ground;
    std::optional<unsigned char> erase_;
    std::optional<unsigned char> kill_;
    // A sequence or string: whether a byte came after its introducer, and the pauses it outlasted.
    bool begun_ = false;
    std::uint8_t pauses_ = 0;
    // CSI and SS3: the first two parameters (enough to tell ESC[3~ from ESC[1;5C), how many there
    // were, the private marker (ESC [ ? ...) and whether the sequence has a shape no key or report
    // we know has.
    unsigned first_param_ = 0;
    unsigned second_param_ = 0;
    std::uint8_t param_count_ = 1;
    unsigned char private_ = 0;
    bool unknown_ = false;
    bool linux_fkey_ = false;  // ESC [ [ x: Linux console F1 to F5
    unsigned report_col_ = 0;
    // Strings: an OSC is read for a background report.
    bool osc_ = false;
    ColorReportScanner color_;
    Rgb background_{};
    // UTF-8: the bytes so far and how many the lead byte announced.
    Key utf8_{};
    std::uint8_t utf8_need_ = 0;
    bool alt_ = false;  // the character comes with Alt and is dropped
    std::optional<Key> extra_;
};

}  // namespace editor
