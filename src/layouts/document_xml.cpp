#include "layouts/document_xml.hpp"

namespace layouts::document {

void append_escaped(std::string& out, std::string_view clean) {
    for (const char c : clean) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
}

std::string points(Twips length) {
    const bool negative = length < 0;
    const int hundredths = (negative ? -length : length) * 5;
    std::string text = negative ? "-" : "";
    text += std::to_string(hundredths / 100);
    if (const int rest = hundredths % 100; rest != 0) {
        text += '.';
        text += static_cast<char>('0' + rest / 10);
        if (rest % 10 != 0) text += static_cast<char>('0' + rest % 10);
    }
    return text + "pt";
}

const ParagraphStyle* find_style(const Document& doc, std::string_view id) {
    for (const ParagraphStyle& style : doc.paragraph_styles)
        if (style.id == id) return &style;
    return nullptr;
}

namespace {

// The nearest of the style and those it is based on for which `sets` holds, or null.
template <typename Sets>
const ParagraphStyle* nearest(const Document& doc, const ParagraphStyle& style, Sets sets) {
    const ParagraphStyle* at = &style;
    // Each step goes to a parent; a list of styles has no loop longer than itself.
    for (std::size_t steps = 0; at != nullptr && steps <= doc.paragraph_styles.size(); ++steps) {
        if (sets(*at)) return at;
        at = at->parent.empty() ? nullptr : find_style(doc, at->parent);
    }
    return nullptr;
}

}  // namespace

std::vector<TabStop> effective_tabs(const Document& doc, const ParagraphStyle& style) {
    const ParagraphStyle* found = nearest(doc, style, [](const ParagraphStyle& s) { return !s.tabs.empty(); });
    return found ? found->tabs : std::vector<TabStop>{};
}

Twips effective_indent(const Document& doc, const ParagraphStyle& style) {
    const ParagraphStyle* found =
        nearest(doc, style, [](const ParagraphStyle& s) { return s.left_indent.has_value(); });
    return found ? *found->left_indent : 0;
}

}  // namespace layouts::document
