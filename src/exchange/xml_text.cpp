#include "exchange/xml_text.hpp"

#include "text/utf8.hpp"

namespace exchange {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// U+FFFE or U+FFFF at `at` of well-formed UTF-8: characters XML excludes.
bool is_noncharacter(std::string_view utf8, std::size_t at) {
    return utf8.compare(at, 2, "\xEF\xBF") == 0 && at + 2 < utf8.size() &&
           (utf8[at + 2] == '\xBE' || utf8[at + 2] == '\xBF');
}

// Every byte that starts no well-formed UTF-8 character as U+FFFD.
std::string well_formed_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const std::string_view character : text::utf8::characters(bytes)) {
        const bool malformed = character.size() == 1 && static_cast<unsigned char>(character[0]) >= 0x80;
        out.append(malformed ? kReplacement : character);
    }
    return out;
}

std::string escaped(std::string_view text, bool in_attribute) {
    const std::string utf8 = well_formed_utf8(text);
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else if (c == '"' && in_attribute) {
            out += "&quot;";
        } else if (c == '\t' && in_attribute) {
            out += "&#9;";
        } else if (c == '\n') {
            out += "&#10;";
        } else if (c == '\r') {
            out += "&#13;";
        } else if (byte < 0x20 && c != '\t') {
            out += kReplacement;
        } else if (is_noncharacter(utf8, i)) {
            out += kReplacement;
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string xml_text(std::string_view text) { return escaped(text, false); }

std::string xml_attribute(std::string_view text) { return escaped(text, true); }

}  // namespace exchange
