#pragma once
// The line editor's picture on a terminal that knows no escape sequences (TERM=dumb): it writes
// printable characters, BS, space and CR only, and CR LF when the answer ends. Prompt and line
// stay on the cursor's row, whose last column is never written (so the terminal never wraps):
// while they fit, the line is drawn as on a typewriter (BS to go left, the characters again to
// go right, BS space BS to rub one out); a longer line scrolls sideways within the row, which
// is then drawn again: CR, the prompt's part on that row, the part of the line that fits, blanks
// over what is left of before, BS back to the cursor. A character only partly inside that window
// shows as blanks.
//
// When the prompt leaves less than two columns on its row (besides the last), the line takes the
// row below: the prompt's part on its row drawn again, then blanks up to and past the right edge
// make the terminal wrap there.
#include <string>
#include <string_view>

#include "editor/line_buffer.hpp"
#include "text/text.hpp"

namespace editor {

class PlainLineView {
public:
    // The prompt stands on the terminal from column 0 of a row, the cursor just after it.
    PlainLineView(std::string_view prompt, int width);

    int width() const { return width_; }

    void update(const LineBuffer& before, const LineBuffer& after, LineEdit edit, std::size_t cursor, std::string& out);
    void move_cursor(const LineBuffer& line, std::size_t cursor, std::string& out);
    void show_mode(bool, std::string&) const {}  // the cursor keeps its shape
    void finish(const LineBuffer& line, bool interrupted, std::string& out);
    void resize(const LineBuffer& line, std::size_t cursor, int width, std::string& out);
    void repaint(const LineBuffer& line, std::size_t cursor, std::string& out);

private:
    static constexpr int kLeastRoom = 2;  // a wide character fits

    // Takes the prompt as drawn from column 0 at the current width: its part on the last row
    // stays before the line, or the line gets the next row.
    void take_prompt();
    void open_own_row(std::string& out);
    int room() const { return width_ - 1 - lead_cols_; }
    int screen_col(int line_col) const { return lead_cols_ + line_col - offset_; }
    // The window's first line column that shows a stretch of `width` columns at line column
    // `col` (the cursor's character, or the end), keeping the current one where it does.
    int placed(const LineBuffer& line, int col, int width) const;
    int cursor_width(const LineBuffer& line, std::size_t cursor) const;
    // Writes the window's cells for line columns [from, to) from the terminal's cursor standing
    // at `from`: the characters wholly inside the window, blanks for the other columns.
    void write_span(const LineBuffer& line, int from, int to, std::string& out);
    int content_end(const LineBuffer& line) const;                  // the last line column drawn, plus one
    void go_to(const LineBuffer& line, int col, std::string& out);  // a screen column
    void blank_to(int col, std::string& out);                       // blanks from the cursor up to the screen column
    void draw_lead(const LineBuffer& line, std::string& out);       // CR and what stands before the window
    void redraw_row(const LineBuffer& line, std::size_t cursor, std::string& out);

    text::Text prompt_;
    int width_;
    std::size_t row_from_ = 0;   // the prompt's bytes from here on stand on the cursor's row
    std::size_t lead_from_ = 0;  // ... and from here on before the line (none on a row of its own)
    int lead_cols_ = 0;
    bool own_row_pending_ = false;  // the line goes to the next row with the first output
    int offset_ = 0;                // the first line column the window shows
    int shown_ = 0;                 // screen columns in use, from column 0 (past the edge after a resize)
    int col_ = 0;                   // the terminal's cursor column (width_: waiting to wrap)
};

}  // namespace editor
