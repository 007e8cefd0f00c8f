#include "layouts/html_text.hpp"

#include <algorithm>

#include "text/char_width.hpp"
#include "text/replacement.hpp"
#include "text/utf8.hpp"

namespace layouts {
namespace {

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
        text::append_replacement(out);
    else
        out += c;
}

}  // namespace

void append_html_text(std::string_view bytes, std::string& out) {
    for (const std::string_view ch : text::utf8::characters(bytes)) {
        if (ch.size() == 1 && static_cast<unsigned char>(ch[0]) < 0x80)
            append_ascii(ch[0], out);
        else if (ch.size() == 1 || forbidden_in_html(text::utf8::decode(ch)))
            text::append_replacement(out);  // a byte that starts no well-formed character, or one HTML refuses
        else
            out += ch;
    }
}

std::string html_text(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    append_html_text(bytes, out);
    return out;
}

std::size_t text_width(std::string_view bytes) {
    std::size_t width = 0;
    for (const std::string_view ch : text::utf8::characters(bytes))
        width += static_cast<std::size_t>(text::char_width(ch));
    return width;
}

namespace {

// One character's width in ems of a serif type like DejaVu Serif, rounded up.
double char_em(std::string_view ch) {
    if (ch.size() > 1) return text::char_width(ch) > 1 ? 1.0 : 0.7;
    const char c = ch[0];
    if (c == 'm' || c == 'w' || c == 'M' || c == 'W') return 1.0;
    if (c >= 'A' && c <= 'Z') return 0.78;
    if (c == 'i' || c == 'j' || c == 'l' || c == 'f' || c == 't' || c == 'r' || c == '.' || c == ',' || c == ':' ||
        c == ';' || c == '\'' || c == '!' || c == '|')
        return 0.4;
    return 0.65;
}

}  // namespace

double widest_word_em(std::string_view bytes) {
    double widest = 0;
    double word = 0;
    for (const std::string_view ch : text::utf8::characters(bytes)) {
        if (ch == " ") {
            word = 0;
            continue;
        }
        word += char_em(ch);
        widest = std::max(widest, word);
    }
    return widest;
}

}  // namespace layouts
