/*
 * Decodes keys with a state machine that takes one byte per feed(). Ground either completes a key
 * at once or enters Escape or Utf8; Escape leads on to Csi or Ss3, and a finished key returns the
 * machine to Ground. An empty result means that more bytes are needed or, from timeout(), that
 * nothing was pending. After each feed() the caller should also ask take_extra(), since one byte
 * can complete two keys and the next such case overwrites extra_.
 */
#include "console/key_decoder.hpp"

#include "console/utf8.hpp"

namespace console {
namespace {

constexpr unsigned char ESC = 0x1B;
using Kind = Key::Kind;

Key named(Kind k) { return Key::named(k); }

// The control bytes with a meaning of their own; every other one is a character.
std::optional<Key> control_key(unsigned char byte) {
    switch (byte) {
        case '\r':
        case '\n': return named(Kind::Enter);
        case 0x7F:
        case 0x08:
        case 0x13: return named(Kind::Backspace);  // DEL, BS, Ctrl+S
        case 0x19: return named(Kind::Clear);      // Ctrl+Y
        case 0x03: return named(Kind::Interrupt);  // Ctrl+C
        case 0x1A: return named(Kind::Ignored);    // Ctrl+Z
        default: return std::nullopt;
    }
}

// Bytes of the character this byte leads, when it leads one of several bytes; else 0.
std::uint8_t multibyte_length(unsigned char lead) {
    const std::size_t n = utf8::sequence_length(lead);
    return n > 1 ? static_cast<std::uint8_t>(n) : 0;
}

Kind csi_final(unsigned char final, unsigned param) {
    switch (final) {
        case 'D': return Kind::Left;
        case 'C': return Kind::Right;
        case 'H': return Kind::Home;
        case 'F': return Kind::End;
        case '~':
            switch (param) {
                case 1:
                case 7: return Kind::Home;
                case 4:
                case 8: return Kind::End;
                default: return Kind::Ignored;
            }
        default: return Kind::Ignored;
    }
}

Kind ss3_final(unsigned char final) {
    switch (final) {
        case 'D': return Kind::Left;
        case 'C': return Kind::Right;
        case 'H': return Kind::Home;
        case 'F': return Kind::End;
        case 'M': return Kind::Enter;  // keypad Enter in application mode
        default: return Kind::Ignored;
    }
}

}  // namespace

std::optional<Key> KeyDecoder::feed(unsigned char byte) {
    switch (state_) {
        case State::Ground: return ground(byte);
        case State::Escape:
            if (byte == '[') {
                state_ = State::Csi;
                // All the CSI fields are reset here, as the sequence before may have left its
                // parameters and flags behind.
                first_param_ = second_param_ = 0;
                param_count_ = 1;
                unknown_ = false;
                linux_fkey_ = false;
                return std::nullopt;
            }
            if (byte == 'O') {
                state_ = State::Ss3;
                return std::nullopt;
            }
            state_ = State::Ground;
            if (byte == ESC) {  // Esc pressed twice: the first clears, the second may start a sequence
                state_ = State::Escape;
                return named(Kind::Clear);
            }
            if (multibyte_length(byte) > 0) {  // Alt + a character of several bytes: drop it whole
                // ground() moves to Utf8 and stores the lead byte; alt_ then makes finish_utf8()
                // return Ignored for the whole character, so its later bytes do not show up as
                // typed text.
                ground(byte);
                alt_ = true;
                return std::nullopt;
            }
            return named(Kind::Ignored);  // Alt + key
        case State::Csi: return csi(byte);
        case State::Ss3: state_ = State::Ground; return named(ss3_final(byte));
        case State::Utf8:
            if ((byte & 0xC0) != 0x80) {  // not a continuation byte: the character ends here
                // The cut character is copied out before ground() runs, because the new byte may
                // itself be a lead byte and overwrite utf8_. For 0xC3 followed by 'a', feed()
                // returns the lone byte 0xC3 and extra_ holds 'a'; if the byte is ESC, extra_
                // stays empty and the state becomes Escape.
                std::optional<Key> cut = finish_utf8();
                extra_ = ground(byte);
                return cut;
            }
            utf8_.bytes[utf8_.size++] = static_cast<char>(byte);
            if (utf8_.size == utf8_need_) return finish_utf8();
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Key> KeyDecoder::ground(unsigned char byte) {
    if (byte == ESC) {
        state_ = State::Escape;
        return std::nullopt;
    }
    if (std::optional<Key> key = control_key(byte)) return key;
    if (const std::uint8_t need = multibyte_length(byte); need > 0) {
        state_ = State::Utf8;
        utf8_ = Key::character({});
        utf8_.bytes[utf8_.size++] = static_cast<char>(byte);
        utf8_need_ = need;
        return std::nullopt;
    }
    // Control bytes that control_key() passes over, such as Tab, also end up here as characters of
    // one byte.
    const char c = static_cast<char>(byte);
    return Key::character(std::string_view(&c, 1));
}

std::optional<Key> KeyDecoder::csi(unsigned char byte) {
    if (byte == '[' && param_count_ == 1 && first_param_ == 0 && !linux_fkey_) {
        linux_fkey_ = true;  // ESC [ [ A .. E
        return std::nullopt;
    }
    if (linux_fkey_) {
        state_ = State::Ground;
        return named(Kind::Ignored);
    }
    if (byte >= '0' && byte <= '9') {
        unsigned& param = param_count_ == 1 ? first_param_ : second_param_;
        // Digits of a third or later parameter are skipped. The bound stops growth at 99999, so a
        // long run of digits cannot overflow.
        if (param_count_ <= 2 && param < 10000) param = param * 10 + (byte - '0');
        return std::nullopt;
    }
    if (byte == ';' || byte == ':') {
        ++param_count_;
        return std::nullopt;
    }
    if ((byte >= 0x3C && byte <= 0x3F) || (byte >= 0x20 && byte <= 0x2F)) {  // private or intermediate
        // The sequence is still read to its final byte, so its rest is not taken for typed text;
        // ESC[?1;2c thus ends as one Ignored key.
        unknown_ = true;
        return std::nullopt;
    }
    state_ = State::Ground;
    // For ESC[12;40R the parameters are 12 and 40, and column 40 is kept for reported_column(). An
    // R with any other number of parameters falls through to Ignored.
    if (byte == 'R' && !unknown_ && param_count_ == 2) {
        report_col_ = second_param_;
        return named(Kind::CursorReport);
    }
    // Modifiers are not looked at: ESC[1;5C gives Right, just as ESC[C does.
    if (byte >= 0x40 && byte <= 0x7E) return named(unknown_ ? Kind::Ignored : csi_final(byte, first_param_));
    return named(Kind::Ignored);  // a broken sequence: drop it
}

std::optional<Key> KeyDecoder::finish_utf8() {
    state_ = State::Ground;
    // Cleared here, on the one way out of Utf8, so that the next character is not dropped too.
    if (alt_) {
        alt_ = false;
        return named(Kind::Ignored);
    }
    return utf8_;
}

std::optional<Key> KeyDecoder::timeout() {
    switch (state_) {
        case State::Ground: return std::nullopt;
        // With no byte behind it the ESC was a key of its own, while a begun CSI or SS3 sequence
        // can no longer be told and is ignored.
        case State::Escape: state_ = State::Ground; return named(Kind::Clear);
        case State::Csi:
        case State::Ss3: state_ = State::Ground; return named(Kind::Ignored);
        case State::Utf8: return finish_utf8();
    }
    return std::nullopt;
}

}  // namespace console
