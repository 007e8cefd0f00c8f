#include "layouts/html_text.hpp"

namespace layouts {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the well-formed UTF-8 character at the start of `s`, or 0 when none starts there.
std::size_t well_formed_length(std::string_view s) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    if (length == 0 || length > s.size() || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    return length;
}

char32_t code_point(std::string_view ch) {
    char32_t c = static_cast<unsigned char>(ch[0]) & (0x7Fu >> ch.size());
    for (std::size_t i = 1; i < ch.size(); ++i) c = (c << 6) | (static_cast<unsigned char>(ch[i]) & 0x3Fu);
    return c;
}

// C1 controls and noncharacters: an HTML parser reports each as an error.
bool forbidden_in_html(char32_t c) {
    return (c >= 0x80 && c <= 0x9F) || (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

void append_ascii(char c, std::string& out) {
    switch (c) {
        case '&': out += "&amp;"; return;
        case '<': out += "&lt;"; return;
        case '>': out += "&gt;"; return;
        case '"': out += "&quot;"; return;
        default: break;
    }
    // HTML's white space stays; every other C0 control and DEL would be a parse error.
    const bool white_space = c == '\t' || c == '\n' || c == '\f' || c == '\r';
    if ((static_cast<unsigned char>(c) < 0x20 && !white_space) || c == 0x7F)
        out += kReplacement;
    else
        out += c;
}

}  // namespace

void append_html_text(std::string_view bytes, std::string& out) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            append_ascii(bytes[i], out);
            ++i;
            continue;
        }
        const std::size_t length = well_formed_length(bytes.substr(i));
        if (length == 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        const std::string_view ch = bytes.substr(i, length);
        if (forbidden_in_html(code_point(ch)))
            out += kReplacement;
        else
            out += ch;
        i += length;
    }
}

std::string html_text(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    append_html_text(bytes, out);
    return out;
}

std::size_t character_count(std::string_view bytes) {
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t length =
            static_cast<unsigned char>(bytes[i]) < 0x80 ? 1 : well_formed_length(bytes.substr(i));
        i += length == 0 ? 1 : length;
        ++count;
    }
    return count;
}

}  // namespace layouts
