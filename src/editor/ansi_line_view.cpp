#include "editor/ansi_line_view.hpp"

#include <algorithm>

#include "text/char_width.hpp"
#include "text/utf8.hpp"

namespace editor {
namespace {

void csi(std::string& out, int n, char final) {
    if (n <= 0) return;
    out += "\x1b[";
    if (n > 1) out += std::to_string(n);
    out += final;
}

constexpr int kMostBackspaces = 3;  // further left, ESC[nD is shorter

}  // namespace

AnsiLineView::AnsiLineView(std::string_view prompt, int width) : prompt_(prompt) {
    set_width(LineBuffer{}, width);
    screen_ = prompt_end_;
}

AnsiLineView::Cell AnsiLineView::prompt_end() const {
    Cell p{};
    const std::string_view prompt = prompt_.view();
    for (const std::string_view ch : text::utf8::characters(prompt)) advance(p, text::char_width(ch));
    return p;
}

// A character that does not fit the rest of the row (a wide one, or a control character's ^X,
// in the last column, or any after a full row) starts the next row; one of no columns joins the
// cell before it.
void AnsiLineView::advance(Cell& p, int width) const {
    if (width > 0 && p.col + width > width_) p = {p.row + 1, 0};
    p.col += width;
}

void AnsiLineView::set_width(const LineBuffer& line, int width) {
    width_ = width;
    prompt_end_ = prompt_end();
    pens_[0] = prompt_end_;
    walk_from(line, 0);
}

void AnsiLineView::walk_from(const LineBuffer& line, std::size_t from) {
    const std::string_view bytes = line.text();
    Cell p = pens_[from];
    for (std::size_t i = from; i < bytes.size();) {
        const std::size_t next = line.next(i);
        // Printable ASCII, nearly every character typed, takes one column without a look-up.
        const auto first = static_cast<unsigned char>(bytes[i]);
        const bool ascii = next == i + 1 && first >= 0x20 && first < 0x7F;
        advance(p, ascii ? 1 : text::char_width(bytes.substr(i, next - i)));
        pens_[next] = p;
        i = next;
    }
}

AnsiLineView::Cell AnsiLineView::ready(Cell p) const { return p.col >= width_ ? Cell{p.row + 1, 0} : p; }

AnsiLineView::Cell AnsiLineView::cursor_cell(const LineBuffer& line, std::size_t index) const {
    const Cell pen = pens_[index];
    if (index < line.size() && pen.col + text::char_width(line.char_at(index)) > width_) return {pen.row + 1, 0};
    return ready(pen);
}

// Draws one character at the terminal's cursor as the terminal places it; blanks fill the rest
// of the row first when it does not fit, so ^X is never split. A zero-width character with no
// cell before it on its row is left out: terminals drop it or put it where the next character
// goes.
void AnsiLineView::put(std::string_view ch, std::string& out) {
    const int w = text::char_width(ch);
    if (w == 0 && screen_.col == 0) return;
    if (w > 0 && screen_.col < width_ && screen_.col + w > width_)
        out.append(static_cast<std::size_t>(width_ - screen_.col), ' ');
    advance(screen_, w);
    text::draw_char(ch, out);
}

void AnsiLineView::draw(const LineBuffer& line, std::size_t from, std::size_t to, std::string& out) {
    for (std::size_t i = from; i < to; i = line.next(i)) put(line.char_at(i), out);
}

// After a character in the last column the terminal waits to wrap, with its cursor still on that
// character. With nothing of the line after it, a space makes it wrap now (the space is only a
// blank where the line goes on) and CR brings the cursor back to the start of the new row.
void AnsiLineView::end_row(std::string& out) {
    if (screen_.col < width_) return;
    out += " \r";
    screen_ = {screen_.row + 1, 0};
}

// Blanks what the line held from the terminal's cursor up to old_end.
void AnsiLineView::erase_to(Cell old_end, std::string& out) {
    const int from = linear(screen_);
    const int to = linear(old_end);
    if (to <= from) return;
    if ((to - 1) / width_ > screen_.row) {
        out += "\x1b[J";
    } else if (to - from == 1 && screen_.col + 1 < width_) {
        out += ' ';
        ++screen_.col;
    } else {
        out += "\x1b[K";
    }
}

void AnsiLineView::update(const LineBuffer& before, const LineBuffer& after, LineEdit edit, std::size_t cursor,
                          std::string& out) {
    const std::optional<std::size_t> start = redraw_start(before, after, edit);
    // The rest of the line, from its first character that takes columns, is the same on both
    // sides; when it starts where it started, it stays as it is on screen.
    const std::size_t rest = next_with_columns(after, edit.new_to);
    const Cell rest_before = pens_[edit.old_to + (rest - edit.new_to)];
    const Cell old_end = pens_[before.size()];
    walk_from(after, edit.from);  // the bytes before it are the same on both sides
    if (!start) {
        redraw(after, cursor, out);
        return;
    }
    const bool rest_in_place = rest < after.size() && linear(rest_before) == linear(pens_[rest]);
    move_to(ready(pens_[*start]), out);
    if (rest_in_place) {
        draw(after, *start, rest, out);
        if (screen_.col >= width_) {  // waits to wrap, with the rest of the line after it
            out += '\r';
            screen_.col = 0;
        }
    } else {
        draw(after, *start, after.size(), out);
        end_row(out);
        erase_to(old_end, out);
    }
    move_to(cursor_cell(after, cursor), out);
}

void AnsiLineView::move_cursor(const LineBuffer& line, std::size_t cursor, std::string& out) {
    move_to(cursor_cell(line, cursor), out);
}

void AnsiLineView::show_mode(bool insert, std::string& out) const { out += insert ? "\x1b[6 q" : "\x1b[0 q"; }

void AnsiLineView::finish(const LineBuffer& line, bool interrupted, std::string& out) {
    move_to(cursor_cell(line, line.size()), out);
    if (interrupted) {
        out += "^C\r\n";
        return;
    }
    // A line that filled its last row exactly already stands on a fresh row.
    if (screen_.col != 0 || screen_.row == 0) out += "\r\n";
}

void AnsiLineView::redraw(const LineBuffer& line, std::size_t cursor, std::string& out) {
    csi(out, screen_.row, 'A');
    out += "\r\x1b[J";
    screen_ = {};
    const std::string_view prompt = prompt_.view();
    for (const std::string_view ch : text::utf8::characters(prompt)) put(ch, out);
    draw_line(line, cursor, out);
}

void AnsiLineView::draw_line(const LineBuffer& line, std::size_t cursor, std::string& out) {
    draw(line, 0, line.size(), out);
    end_row(out);
    move_to(cursor_cell(line, cursor), out);
}

void AnsiLineView::redraw_after_prompt(const LineBuffer& line, std::size_t cursor, int width, std::string& out) {
    set_width(line, width);
    screen_ = prompt_end_;
    draw_line(line, cursor, out);
}

void AnsiLineView::repaint(const LineBuffer& line, std::size_t cursor, std::string& out) {
    screen_ = {};
    redraw(line, cursor, out);
}

void AnsiLineView::move_to(Cell target, std::string& out) {
    if (target.row == screen_.row && target.col == screen_.col) return;
    end_row(out);  // only ever waits to wrap with nothing of the line after it
    csi(out, screen_.row - target.row, 'A');
    csi(out, target.row - screen_.row, 'B');
    const int left = screen_.col - target.col;
    if (left > 0 && target.col == 0) {
        out += '\r';
    } else if (left > 0 && left <= kMostBackspaces) {
        out.append(static_cast<std::size_t>(left), '\b');
    } else {
        csi(out, left, 'D');
        csi(out, -left, 'C');
    }
    screen_ = target;
}

void AnsiLineView::resize(const LineBuffer& line, std::size_t cursor, int width, std::optional<int> cursor_col,
                          std::string& out) {
    if (width == width_) return;
    const Cell kept = screen_;
    set_width(line, width);
    const Cell reflowed = cursor_cell(line, cursor);
    // Where the prompt begins now: as many rows above the cursor as the terminal's way of
    // resizing left between them. When the report cannot tell the two apart, the rows are taken
    // as kept, which never erases anything above the prompt.
    const bool moved_with_text =
        cursor_col && *cursor_col == reflowed.col && *cursor_col != std::min(kept.col, width_ - 1);
    screen_ = moved_with_text ? reflowed : Cell{kept.row, std::min(kept.col, width_ - 1)};
    redraw(line, cursor, out);
}

}  // namespace editor
