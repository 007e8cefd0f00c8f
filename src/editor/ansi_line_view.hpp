#pragma once
// The line editor's picture on a terminal that moves its cursor by ANSI sequences. Prompt and
// line are one line to the terminal, which wraps it at the right edge itself, so a terminal that
// reflows its lines on a resize keeps them together. An edit redraws from the first cell it
// changes: to the end of the line when the rest moves, or only the changed cells when the rest
// stays where it was; a resize and a repaint draw everything afresh.
//
// Output it uses: BS, CR, CR LF, ESC[nA (up), ESC[nB (down), ESC[nC (right), ESC[nD (left),
// ESC[K (erase to the end of the row), ESC[J (erase to the end of the screen), " CR" to make the
// terminal wrap after a character in the last column, and ESC[6 q / ESC[0 q (the bar cursor of
// insert mode, the terminal's own shape).
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "editor/line_buffer.hpp"
#include "text/text.hpp"

namespace editor {

class AnsiLineView {
public:
    // The prompt stands on the terminal from column 0 of a row, the cursor just after it.
    AnsiLineView(std::string_view prompt, int width);

    int width() const { return width_; }

    // Shows `after` where `before`, the line this view showed last, was shown, with the cursor
    // at byte `cursor`.
    void update(const LineBuffer& before, const LineBuffer& after, LineEdit edit, std::size_t cursor, std::string& out);
    void move_cursor(const LineBuffer& line, std::size_t cursor, std::string& out);
    void show_mode(bool insert, std::string& out) const;
    // The answer ends: the cursor goes to the row after the line (after "^C" when interrupted).
    void finish(const LineBuffer& line, bool interrupted, std::string& out);
    // See LineEditor::resize.
    void resize(const LineBuffer& line, std::size_t cursor, int width, std::optional<int> cursor_col, std::string& out);
    // Draws prompt and line from column 0 of the cursor's row.
    void repaint(const LineBuffer& line, std::size_t cursor, std::string& out);
    // The screen was drawn afresh at `width` up to the prompt, the cursor right after it: draws
    // the line after it.
    void redraw_after_prompt(const LineBuffer& line, std::size_t cursor, int width, std::string& out);

private:
    struct Cell {
        int row = 0;  // relative to the prompt's first row
        int col = 0;  // == width_ when a character filled the last column and the terminal waits to wrap
    };

    int linear(Cell c) const { return c.row * width_ + c.col; }
    Cell prompt_end() const;
    // A new width: the prompt's end and every pen of `line` found again.
    void set_width(const LineBuffer& line, int width);
    // Finds pens_ again from byte `from` of `line` on; those before it stand.
    void walk_from(const LineBuffer& line, std::size_t from);
    // The cell the cursor shows at byte `index`: the start of the character there, or the end.
    Cell cursor_cell(const LineBuffer& line, std::size_t index) const;
    Cell ready(Cell p) const;  // where the next character starts from p that waits to wrap
    void advance(Cell& p, int width) const;
    void put(std::string_view ch, std::string& out);
    void draw(const LineBuffer& line, std::size_t from, std::size_t to, std::string& out);
    void end_row(std::string& out);
    void erase_to(Cell old_end, std::string& out);
    void redraw(const LineBuffer& line, std::size_t cursor, std::string& out);
    void draw_line(const LineBuffer& line, std::size_t cursor, std::string& out);  // from the prompt's end
    void move_to(Cell target, std::string& out);

    text::Text prompt_;
    int width_ = 0;
    Cell prompt_end_;
    Cell screen_;  // where the terminal's cursor is
    // Where drawing stands after the bytes [0, i) of the line last shown, for every character
    // boundary i up to its size. An edit finds them again from its first byte only, so a key
    // typed at the end of a long line walks one character, not the line.
    std::array<Cell, LineBuffer::kCapacity + 1> pens_{};
};

}  // namespace editor
