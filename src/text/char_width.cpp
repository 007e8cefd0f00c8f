#include "text/char_width.hpp"

#include <locale.h>
#include <wchar.h>
#include <wctype.h>

#include "text/replacement.hpp"
#include "text/utf8.hpp"

namespace text {
namespace {

// glibc has C.UTF-8 built in; it is opened once and never freed.
locale_t utf8_locale() {
    static const locale_t kUtf8Locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    return kUtf8Locale;
}

bool is_control(std::string_view ch) {
    const auto b = static_cast<unsigned char>(ch[0]);
    return ch.size() == 1 && (b < 0x20 || b == 0x7F);
}

// The code point of a well-formed character, -1 for a byte that is no UTF-8.
long code_point(std::string_view ch) {
    if (ch.size() == 1) {
        const auto b = static_cast<unsigned char>(ch[0]);
        return b < 0x80 ? static_cast<long>(b) : -1;
    }
    if (utf8::char_length(ch) != ch.size()) return -1;
    return static_cast<long>(utf8::decode(ch));
}

// wcwidth under C.UTF-8: -1 for what is not printable.
int table_width(long c) {
    const locale_t locale = utf8_locale();
    if (locale == locale_t{}) return 1;
    const locale_t previous = uselocale(locale);
    const int width = wcwidth(static_cast<wchar_t>(c));
    uselocale(previous);
    return width;
}

}  // namespace

int char_width(std::string_view ch) {
    if (ch.empty()) return 0;
    if (is_control(ch)) return 2;
    const long c = code_point(ch);
    if (c < 0) return 1;
    if (c < 0x80) return 1;  // printable ASCII, the common case, without the tables
    const int width = table_width(c);
    return width < 0 ? 1 : width;
}

void draw_char(std::string_view ch, std::string& out) {
    if (ch.empty()) return;
    if (is_control(ch)) {
        out += '^';
        out += static_cast<char>(ch[0] ^ 0x40);
        return;
    }
    const long c = code_point(ch);
    if (c < 0 || (c >= 0x80 && table_width(c) < 0)) {
        text::append_replacement(out);
        return;
    }
    out += ch;
}

bool is_word_char(std::string_view ch) {
    if (ch.empty()) return false;
    const long c = code_point(ch);
    if (c < 0) return false;
    if (c < 0x80) {
        const char a = ch[0];
        return (a >= '0' && a <= '9') || (a >= 'a' && a <= 'z') || (a >= 'A' && a <= 'Z');
    }
    const locale_t locale = utf8_locale();
    if (locale == locale_t{}) return true;  // without the tables: any other script's character
    return iswalnum_l(static_cast<wint_t>(c), locale) != 0;
}

}  // namespace text
