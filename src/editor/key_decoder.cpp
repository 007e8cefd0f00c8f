#include "editor/key_decoder.hpp"

#include "text/utf8.hpp"

namespace editor {
namespace {

constexpr unsigned char kEsc = 0x1B;
constexpr unsigned char kBel = 0x07;
constexpr unsigned char kCtrlC = 0x03;
constexpr unsigned kParamCap = 10000;  // larger numbers mean no key; stop counting there
constexpr std::uint8_t kParamCountCap = 16;
using Kind = Key::Kind;

Key named(Kind k) { return Key::named(k); }

// The control bytes with a meaning of their own; every other one is a character.
std::optional<Kind> control_kind(unsigned char byte) {
    switch (byte) {
        case '\r':
        case '\n': return Kind::enter;
        case 0x7F:
        case 0x08:
        case 0x13: return Kind::backspace;  // DEL, BS, Ctrl+S
        case 0x19: return Kind::clear;      // Ctrl+Y
        case kCtrlC: return Kind::interrupt;
        case 0x1A: return Kind::ignored;         // Ctrl+Z
        case 0x01: return Kind::home;            // Ctrl+A
        case 0x05: return Kind::end;             // Ctrl+E
        case 0x02: return Kind::left;            // Ctrl+B
        case 0x06: return Kind::right;           // Ctrl+F
        case 0x04: return Kind::delete_forward;  // Ctrl+D
        case 0x15: return Kind::kill_to_start;   // Ctrl+U
        case 0x0B: return Kind::kill_to_end;     // Ctrl+K
        case 0x17: return Kind::rub_out_word;    // Ctrl+W
        default: return std::nullopt;
    }
}

// C0 controls and DEL: no report holds them, so they cut a sequence short.
bool is_control(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// A byte that cannot be part of a sequence: it ends the one it interrupts and is a key itself.
bool breaks_sequence(unsigned char byte) { return is_control(byte) || byte >= 0x80; }

bool is_digit(unsigned char byte) { return byte >= '0' && byte <= '9'; }

// An erase or kill character the terminal set: a control byte, not switched off. (kEsc and the
// control bytes with a key of their own are looked at first, so they keep their meaning.)
std::optional<unsigned char> usable_edit_char(std::optional<unsigned char> c) {
    if (!c || !is_control(*c) || *c == kSwitchedOff) return std::nullopt;
    return c;
}

// Bytes of the character this byte leads, when it leads one of several bytes; else 0.
std::uint8_t multibyte_length(unsigned char lead) {
    const std::size_t n = text::utf8::sequence_length(lead);
    return n > 1 ? static_cast<std::uint8_t>(n) : 0;
}

// xterm's modifier parameter is 1 + Shift 1, Alt 2, Ctrl 4, Meta 8: with anything but Shift an
// arrow moves by word.
bool moves_by_word(unsigned modifier) { return modifier >= 2 && ((modifier - 1) & ~1u) != 0; }

Kind arrow(unsigned char final, unsigned modifier) {
    const bool word = moves_by_word(modifier);
    switch (final) {
        case 'A': return Kind::up;
        case 'B': return Kind::down;
        case 'C': return word ? Kind::word_right : Kind::right;
        case 'D': return word ? Kind::word_left : Kind::left;
        case 'H': return Kind::home;
        case 'F': return Kind::end;
        default: return Kind::ignored;
    }
}

// kEsc [ n ~, and rxvt's kEsc [ n $ (Shift), ^ (Ctrl) and @ (Ctrl+Shift).
Kind vt220_key(unsigned param) {
    switch (param) {
        case 1:
        case 7: return Kind::home;
        case 2: return Kind::insert;
        case 3: return Kind::delete_forward;
        case 4:
        case 8: return Kind::end;
        default: return Kind::ignored;
    }
}

Kind csi_final(unsigned char final, unsigned first, unsigned modifier) {
    switch (final) {
        case '~':
        case '$':
        case '^':
        case '@': return vt220_key(first);
        case 'a': return Kind::up;  // rxvt Shift+arrows
        case 'b': return Kind::down;
        case 'c': return Kind::right;
        case 'd': return Kind::left;
        default: return arrow(final, modifier);
    }
}

Kind ss3_final(unsigned char final, unsigned modifier) {
    switch (final) {
        case 'M': return Kind::enter;  // keypad Enter in application mode
        case 'a': return Kind::up;     // rxvt Ctrl+arrows
        case 'b': return Kind::down;
        case 'c': return Kind::word_right;
        case 'd': return Kind::word_left;
        default: return arrow(final, modifier);
    }
}

}  // namespace

KeyDecoder::KeyDecoder(EditChars chars) : erase_(usable_edit_char(chars.erase)), kill_(usable_edit_char(chars.kill)) {}

std::optional<Key> KeyDecoder::feed(unsigned char byte) {
    switch (state_) {
        case State::ground: return ground(byte);
        case State::escape: return escape(byte);
        case State::csi: return csi(byte);
        case State::ss3: return ss3(byte);
        case State::utf8: return utf8(byte);
        case State::string: return string_body(byte);
        case State::string_escape: return string_escape(byte);
    }
    return std::nullopt;
}

// The program's own keys first, then the terminal's erase and kill characters.
std::optional<Key> KeyDecoder::control_key(unsigned char byte) const {
    if (const std::optional<Kind> kind = control_kind(byte)) return named(*kind);
    if (byte == erase_) return named(Kind::backspace);
    if (byte == kill_) return named(Kind::clear);
    return std::nullopt;
}

std::optional<Key> KeyDecoder::ground(unsigned char byte) {
    state_ = State::ground;
    if (byte == kEsc) {
        state_ = State::escape;
        return std::nullopt;
    }
    if (std::optional<Key> key = control_key(byte)) return key;
    if (const std::uint8_t need = multibyte_length(byte); need > 0) {
        state_ = State::utf8;
        utf8_ = Key::character({});
        utf8_.bytes[utf8_.size++] = static_cast<char>(byte);
        utf8_need_ = need;
        return std::nullopt;
    }
    const char c = static_cast<char>(byte);
    return Key::character(std::string_view(&c, 1));
}

void KeyDecoder::begin_sequence(State state) {
    state_ = state;
    begun_ = false;
    pauses_ = 0;
    first_param_ = second_param_ = 0;
    param_count_ = 1;
    private_ = 0;
    unknown_ = false;
    linux_fkey_ = false;
}

std::optional<Key> KeyDecoder::escape(unsigned char byte) {
    switch (byte) {
        case '[': begin_sequence(State::csi); return std::nullopt;
        case 'O': begin_sequence(State::ss3); return std::nullopt;
        case ']':
        case 'P':
        case '_':
        case '^':
        case 'X':
            begin_sequence(State::string);
            osc_ = byte == ']';
            color_ = {};
            return std::nullopt;
        case kEsc: return named(Kind::clear);  // Esc pressed twice: the first clears, the second may start a sequence
        default: break;
    }
    state_ = State::ground;
    if (byte == 'b') return named(Kind::word_left);
    if (byte == 'f') return named(Kind::word_right);
    if (byte == kCtrlC) return named(Kind::interrupt);
    if (multibyte_length(byte) > 0) {  // Alt + a character of several bytes: drop it whole
        ground(byte);
        alt_ = true;
        return std::nullopt;
    }
    return named(Kind::ignored);  // Alt + key
}

void KeyDecoder::add_digit(unsigned char byte) {
    unsigned& param = param_count_ == 1 ? first_param_ : second_param_;
    if (param_count_ <= 2 && param < kParamCap) param = param * 10 + (byte - '0');
}

void KeyDecoder::next_param() {
    if (param_count_ < kParamCountCap) ++param_count_;
}

std::optional<Key> KeyDecoder::csi(unsigned char byte) {
    if (breaks_sequence(byte)) return ground(byte);
    const bool first_byte = !begun_;
    begun_ = true;
    if (linux_fkey_) {
        state_ = State::ground;
        return named(Kind::ignored);
    }
    if (first_byte && byte == '[') {
        linux_fkey_ = true;  // kEsc [ [ A .. E
        return std::nullopt;
    }
    if (is_digit(byte)) {
        add_digit(byte);
        return std::nullopt;
    }
    if (byte == ';' || byte == ':') {
        next_param();
        return std::nullopt;
    }
    if (byte >= 0x3C && byte <= 0x3F) {  // a private marker: known only at the start
        if (first_byte)
            private_ = byte;
        else
            unknown_ = true;
        return std::nullopt;
    }
    if (byte == '$' && !unknown_ && private_ == 0 && param_count_ == 1) return finish_csi(byte);  // rxvt Shift
    if (byte >= 0x20 && byte <= 0x2F) {  // an intermediate byte
        unknown_ = true;
        return std::nullopt;
    }
    return finish_csi(byte);
}

std::optional<Key> KeyDecoder::finish_csi(unsigned char final) {
    state_ = State::ground;
    if (unknown_) return named(Kind::ignored);
    if (private_ != 0) return named(private_ == '?' && final == 'c' ? Kind::device_attributes : Kind::ignored);
    if (final == 'R' && param_count_ == 2) {
        report_col_ = second_param_;
        return named(Kind::cursor_report);
    }
    const unsigned modifier = param_count_ >= 2 ? second_param_ : 1;
    return named(csi_final(final, first_param_, modifier));
}

std::optional<Key> KeyDecoder::ss3(unsigned char byte) {
    if (breaks_sequence(byte)) return ground(byte);
    begun_ = true;
    if (is_digit(byte)) {  // an older form with the modifier: kEsc O 5 D
        add_digit(byte);
        return std::nullopt;
    }
    if (byte == ';') {
        next_param();
        return std::nullopt;
    }
    state_ = State::ground;
    const unsigned modifier = param_count_ >= 2 ? second_param_ : first_param_;
    return named(ss3_final(byte, modifier));
}

std::optional<Key> KeyDecoder::utf8(unsigned char byte) {
    const auto lead = static_cast<unsigned char>(utf8_.bytes[0]);
    const bool fits = utf8_.size == 1 ? text::utf8::second_byte_fits(lead, byte) : text::utf8::is_continuation(byte);
    if (!fits) {  // the character ends here, and the byte begins a key of its own
        std::optional<Key> cut = finish_utf8();
        extra_ = ground(byte);
        return cut;
    }
    utf8_.bytes[utf8_.size++] = static_cast<char>(byte);
    if (utf8_.size == utf8_need_) return finish_utf8();
    return std::nullopt;
}

std::optional<Key> KeyDecoder::finish_utf8() {
    state_ = State::ground;
    if (alt_) {
        alt_ = false;
        return named(Kind::ignored);
    }
    return utf8_;
}

std::optional<Key> KeyDecoder::string_body(unsigned char byte) {
    if (byte == kBel) return finish_string();
    if (byte == kEsc) {  // the start of ST; right after the introducer, as good as Alt+key then kEsc
        state_ = begun_ ? State::string_escape : State::escape;
        return std::nullopt;
    }
    if (breaks_sequence(byte)) return ground(byte);
    if (osc_ && !begun_ && !is_digit(byte)) return ground(byte);  // Alt+], then a typed key
    begun_ = true;
    if (osc_) color_.feed(byte);
    return std::nullopt;
}

std::optional<Key> KeyDecoder::string_escape(unsigned char byte) {
    if (byte == '\\') return finish_string();
    state_ = State::escape;
    return escape(byte);  // the string is cut short, and its kEsc begins the next key
}

std::optional<Key> KeyDecoder::finish_string() {
    state_ = State::ground;
    if (osc_) {
        if (const std::optional<Rgb> colour = color_.result()) {
            background_ = *colour;
            return named(Kind::background_report);
        }
    }
    return named(Kind::ignored);
}

std::optional<Key> KeyDecoder::timeout() {
    switch (state_) {
        case State::ground: return std::nullopt;
        case State::escape: state_ = State::ground; return named(Kind::clear);
        case State::utf8: return finish_utf8();
        case State::csi:
        case State::ss3:
        case State::string:
        case State::string_escape:
            if (begun_ && ++pauses_ < kPauseLimit) return std::nullopt;
            state_ = State::ground;
            return named(Kind::ignored);
    }
    return std::nullopt;
}

}  // namespace editor
