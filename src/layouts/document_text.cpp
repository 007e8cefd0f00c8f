#include "layouts/document.hpp"
#include "text/utf8.hpp"

namespace layouts::document {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// What XML 1.0 cannot hold, or holds only to be read as another thing: C0 controls but the
// tab (a line break would read as a space), DEL and the C1 controls, and noncharacters.
bool unfit(char32_t c) {
    return (c < 0x20 && c != '\t') || (c >= 0x7F && c <= 0x9F) || (c >= 0xFDD0 && c <= 0xFDEF) ||
           (c & 0xFFFE) == 0xFFFE;
}

}  // namespace

std::string clean_text(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const std::string_view ch : text::utf8::characters(bytes)) {
        const auto lead = static_cast<unsigned char>(ch[0]);
        const bool ascii = ch.size() == 1 && lead < 0x80;
        if ((ch.size() == 1 && !ascii) || unfit(ascii ? lead : text::utf8::decode(ch)))
            out += kReplacement;
        else
            out += ch;
    }
    return out;
}

}  // namespace layouts::document
