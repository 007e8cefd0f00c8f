/*
 * Keeps the copy of the screen bounded: when add passes kMostBytes it drops the oldest part and
 * saves the last colour code in it, so that redraw starts in the right colour.
 */
#include "console/shown_text.hpp"

namespace console {
namespace {

// The last colour code ("ESC [ digits m") in `bytes`, or nothing.
std::string_view last_colour_code(std::string_view bytes) {
    for (std::size_t at = bytes.rfind("\x1b["); at != std::string_view::npos;
         at = at == 0 ? std::string_view::npos : bytes.rfind("\x1b[", at - 1)) {
        std::size_t end = at + 2;
        while (end < bytes.size() && bytes[end] >= '0' && bytes[end] <= '9') ++end;
        if (end < bytes.size() && end > at + 2 && bytes[end] == 'm') return bytes.substr(at, end + 1 - at);
    }
    return {};
}

}  // namespace

void ShownText::clear(std::string_view colour_code) {
    front_colour_ = colour_code;
    text_.clear();
}

void ShownText::add(std::string_view bytes) {
    text_ += bytes;
    if (text_.size() <= kMostBytes) return;
    // Down to half, from the start of a line.
    std::size_t cut = text_.find('\n', text_.size() - kMostBytes / 2);
    // With 32800 bytes the search starts at 16416; an LF at 16420 gives cut 16421 and leaves 16379
    // bytes.
    cut = cut == std::string::npos ? text_.size() - kMostBytes / 2 : cut + 1;
    const std::string_view dropped = std::string_view(text_).substr(0, cut);
    // Copied before the erase, as colour points into text_. With no code in the dropped part the
    // earlier front colour still holds.
    if (const std::string_view colour = last_colour_code(dropped); !colour.empty()) front_colour_ = colour;
    text_.erase(0, cut);
}

void ShownText::redraw(std::string& out) const {
    out += "\x1b[H\x1b[2J";
    out += front_colour_;
    out += text_;
}

}  // namespace console
