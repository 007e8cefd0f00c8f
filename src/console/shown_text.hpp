#pragma once
// A copy of what the screen shows since it was last cleared: the text and colour codes the
// program wrote there and the answer lines the editor left, so that the screen can be drawn
// afresh when the terminal's width changes. Whatever the terminal did with its rows meanwhile
// (kept them, cut them or reflowed them), the fresh drawing is right. Only the last few
// screens' worth is kept, cut at a line end, with the colour in force there.
#include <cstddef>
#include <string>
#include <string_view>

namespace console {

class ShownText {
public:
    static constexpr std::size_t kMostBytes = std::size_t{32} * 1024;

    // The screen was cleared while `colour_code` was in force (empty for the terminal's own).
    void clear(std::string_view colour_code);
    void add(std::string_view bytes);
    // Clears the screen and draws it again, from its top: appended to `out`.
    void redraw(std::string& out) const;

private:
    std::string front_colour_;  // in force where text_ begins
    std::string text_;
};

}  // namespace console
