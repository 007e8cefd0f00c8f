#include "exchange/html_plain.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "exchange/html_entities.hpp"
#include "text/utf8.hpp"

namespace exchange {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string utf8_of(std::uint32_t code) {
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::string(kReplacement);
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

// A tag as the text holds it: its name in lower case, and whether it closes.
struct Tag {
    std::string name;
    bool closing = false;
    bool has_href = false;
    std::size_t end = 0;  // just past its '>'
};

// The tag that starts at text[pos] == '<' and a letter or '/' follows; quoted attribute values
// may hold '>'. A tag that never closes runs to the end of the text.
Tag read_tag(std::string_view text, std::size_t pos) {
    Tag tag;
    std::size_t i = pos + 1;
    if (i < text.size() && text[i] == '/') {
        tag.closing = true;
        ++i;
    }
    while (i < text.size() && (is_letter(text[i]) || (text[i] >= '0' && text[i] <= '9'))) tag.name += lower(text[i++]);
    char quote = 0;
    std::string attributes;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            break;
        }
        if (quote == 0) attributes += lower(c);
    }
    tag.end = std::min(text.size(), i + 1);
    tag.has_href = attributes.find("href") != std::string::npos;
    return tag;
}

bool one_of(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Tags that end a line or a block of text: a space stands for them.
bool breaks_text(std::string_view name) {
    return one_of(name,
                  {"br", "p",  "div", "li", "ul",         "ol",  "tr", "td", "th", "table", "h1",      "h2",
                   "h3", "h4", "h5",  "h6", "blockquote", "pre", "hr", "dd", "dt", "dl",    "section", "article"});
}

bool is_picture(std::string_view name) {
    return one_of(name, {"img", "svg", "video", "audio", "object", "embed", "iframe", "canvas", "picture"});
}

// Elements whose content is no text to read.
bool hides_content(std::string_view name) { return one_of(name, {"script", "style", "svg", "object"}); }

class HtmlText {
public:
    explicit HtmlText(std::string_view html) : html_(html) {}

    PlainText take() {
        while (pos_ < html_.size()) {
            const char c = html_[pos_];
            if (c == '<' && starts_markup()) {
                markup();
            } else if (c == '&') {
                reference();
            } else if (is_space(c)) {
                space();
                ++pos_;
            } else {
                put(std::string_view(&c, 1));
                ++pos_;
            }
        }
        return std::move(out_);
    }

private:
    bool starts_markup() const {
        if (pos_ + 1 >= html_.size()) return false;
        const char next = html_[pos_ + 1];
        return is_letter(next) || next == '/' || next == '!' || next == '?';
    }

    void markup() {
        if (html_.substr(pos_).starts_with("<!--")) {
            const std::size_t end = html_.find("-->", pos_ + 4);
            pos_ = end == std::string_view::npos ? html_.size() : end + 3;
            return;
        }
        if (html_[pos_ + 1] == '!' || html_[pos_ + 1] == '?') {  // a declaration or an instruction
            const std::size_t end = html_.find('>', pos_);
            pos_ = end == std::string_view::npos ? html_.size() : end + 1;
            return;
        }
        const Tag tag = read_tag(html_, pos_);
        pos_ = tag.end;
        if (is_picture(tag.name)) out_.picture = true;
        if (tag.name == "a" && !tag.closing && tag.has_href) out_.link = true;
        if (breaks_text(tag.name)) space();
        if (!tag.closing && hides_content(tag.name)) skip_content(tag.name);
    }

    // Past the element's closing tag, or to the end.
    void skip_content(const std::string& name) {
        while (pos_ < html_.size()) {
            const std::size_t open = html_.find("</", pos_);
            if (open == std::string_view::npos) break;
            const Tag tag = read_tag(html_, open);
            pos_ = tag.end;
            if (tag.name == name) return;
        }
        pos_ = html_.size();
    }

    void reference() {
        const std::size_t semicolon = html_.find(';', pos_ + 1);
        if (semicolon != std::string_view::npos && semicolon - pos_ <= 40) {
            if (const auto text = decoded_reference(html_.substr(pos_ + 1, semicolon - pos_ - 1))) {
                put(*text);
                pos_ = semicolon + 1;
                return;
            }
        }
        put("&");
        ++pos_;
    }

    // White space waits: it is written as one space before the next text, none at the ends.
    void space() { space_waiting_ = !out_.text.empty(); }
    void put(std::string_view text) {
        if (space_waiting_) out_.text += ' ';
        space_waiting_ = false;
        out_.text += text;
    }

    std::string_view html_;
    std::size_t pos_ = 0;
    bool space_waiting_ = false;
    PlainText out_;
};

}  // namespace

PlainText plain_from_html(std::string_view html) { return HtmlText(html).take(); }

std::optional<std::string> decoded_reference(std::string_view name) {
    if (name.size() >= 2 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        std::uint32_t code = 0;
        const char* const end = digits.data() + digits.size();
        const auto [stop, error] = std::from_chars(digits.data(), end, code, hex ? 16 : 10);
        if (digits.empty() || stop != end) return std::nullopt;
        if (error != std::errc{}) return std::string(kReplacement);
        return utf8_of(code);
    }
    if (const auto text = named_entity(name)) return std::string(*text);
    return std::nullopt;
}

std::string one_line(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i] == '\n' ? ' ' : text[i];
    }
    return out;
}

std::string_view cut_to(std::string_view text, std::size_t max) {
    std::size_t end = 0;
    for (const std::string_view character : text::utf8::characters(text)) {
        if (end + character.size() > max) break;
        end += character.size();
    }
    return text.substr(0, end);
}

}  // namespace exchange
