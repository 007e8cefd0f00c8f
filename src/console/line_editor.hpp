#pragma once
// The line editor: a pure state machine fed one key at a time. It knows the prompt already on
// the cursor's row and the terminal's width, keeps the typed line (at most 254 bytes, whole
// characters only) and appends to `out` the terminal output that shows every change. Prompt and
// line are one line to the terminal, which wraps it at the right edge itself, so a terminal that
// reflows its lines on a resize keeps them together. It never touches a terminal itself.
//
// Output it uses: CR, CR LF, ESC[nA (up), ESC[nB (down), ESC[nC (right), ESC[J (erase to the
// end of the screen), and " CR" to make the terminal wrap after a character in the last column.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "console/key.hpp"
#include "console/text.hpp"

namespace console {

class LineEditor {
public:
    enum class Step { Editing, Done, Interrupted };
    static constexpr int MIN_WIDTH = 2;  // narrower terminals are drawn as if this wide

    LineEditor(std::string_view prompt, int width);

    Step feed(const Key& key, std::string& out);
    // The terminal changed its width: draw prompt and line afresh for the new width.
    // `cursor_col` is where the terminal now shows the cursor (0-based), when it said: it tells
    // a terminal that reflowed the line (the cursor moved with the text) from one that kept its
    // rows (the cursor stayed, or was pulled in from beyond the new edge).
    void resize(int width, std::string& out, std::optional<int> cursor_col = std::nullopt);

    std::string_view line() const { return {line_.data(), size_}; }
    std::size_t cursor() const { return cursor_; }  // byte offset into line()
    int width() const { return width_; }

private:
    struct Cell {
        int row = 0;
        int col = 0;
    };

    void type(std::string_view ch, std::string& out);
    void draw(std::string_view text, Cell& p, std::string& out) const;
    void wrap_if_at_edge(Cell& p, std::string& out) const;
    void redraw(std::string& out);
    void move_to(Cell target, std::string& out);
    // Where the prompt leaves the next character; col == width when the prompt filled its row
    // and the terminal waits to wrap.
    Cell after_prompt() const;
    // Where the character starting at byte `index` is drawn (the end of the line for size_).
    Cell cell_of(std::size_t index) const;
    // Advances p over a character as the terminal draws it and returns the cell it starts in.
    Cell advance(Cell& p, std::string_view ch) const;
    std::size_t previous_start(std::size_t index) const;

    Text prompt_;
    int width_;
    std::array<char, TYPED_MAX> line_{};
    std::size_t size_ = 0;
    std::size_t cursor_ = 0;
    Cell screen_{};  // where the terminal's cursor is, relative to the prompt's first cell
};

}  // namespace console
