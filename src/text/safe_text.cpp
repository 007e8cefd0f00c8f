/*
 * Rewrites raw bytes for display in one pass from left to right. At each step append_safe takes a
 * run of printable ASCII, a single control byte or one character as utf8::char_length cuts it, and
 * the helpers append the caret or hex form where the bytes must not go out raw.
 */
#include "text/safe_text.hpp"

#include "text/utf8.hpp"

namespace text {
namespace {

bool is_printable_ascii(unsigned char byte) { return byte >= 0x20 && byte < 0x7F; }

void append_caret(unsigned char control, std::string& out) {
    out += '^';
    out += static_cast<char>(control ^ 0x40);  // 0x1B gives '[', 0x7F gives '?'
}

void append_hex(std::string_view raw, std::string& out) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    for (const char c : raw) {
        // Plain char may be signed; a negative byte would give a wrong index into kDigits.
        const auto byte = static_cast<unsigned char>(c);
        out += "\\x";
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0x0F];
    }
}

bool is_c1(std::string_view character) {
    const char32_t code = utf8::decode(character);
    return code >= 0x80 && code <= 0x9F;
}

}  // namespace

void append_safe(std::string_view bytes, std::string& out) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::size_t run = i;  // a run of printable ASCII goes out in one piece
        while (run < bytes.size() && is_printable_ascii(static_cast<unsigned char>(bytes[run]))) ++run;
        out.append(bytes.substr(i, run - i));
        i = run;
        if (i == bytes.size()) break;
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // Printable ASCII was consumed above, so only a C0 control or DEL gets here.
        if (byte < 0x80) {
            append_caret(byte, out);
            ++i;
            continue;
        }
        const std::string_view character = bytes.substr(i, utf8::char_length(bytes.substr(i)));
        // The size test must come first: is_c1 decodes, which needs a well-formed character of two
        // or more bytes.
        if (character.size() == 1 || is_c1(character))
            append_hex(character, out);
        else
            out.append(character);
        i += character.size();
    }
}

std::string safe_text(std::string_view bytes) {
    std::string out;
    // Only a first guess, as escapes take more room: the byte 0xE9 becomes four characters.
    out.reserve(bytes.size());
    append_safe(bytes, out);
    return out;
}

}  // namespace text
