#include "editor/plain_line_view.hpp"

#include <algorithm>

#include "text/char_width.hpp"
#include "text/utf8.hpp"

namespace editor {
namespace {

int columns_before(const LineBuffer& line, std::size_t index) {
    int cols = 0;
    for (std::size_t i = 0; i < index; i = line.next(i)) cols += text::char_width(line.char_at(i));
    return cols;
}

}  // namespace

PlainLineView::PlainLineView(std::string_view prompt, int width) : prompt_(prompt), width_(width) { take_prompt(); }

void PlainLineView::take_prompt() {
    const std::string_view prompt = prompt_.view();
    std::size_t row_start = 0;
    int col = 0;
    std::size_t i = 0;
    for (const std::string_view ch : text::utf8::characters(prompt)) {
        const int w = text::char_width(ch);
        if (w > 0 && col + w > width_) {
            row_start = i;
            col = 0;
        }
        col += w;
        i += ch.size();
    }
    col_ = shown_ = col;
    row_from_ = row_start;
    own_row_pending_ = col > 0 && col + 1 + kLeastRoom > width_;
    lead_from_ = own_row_pending_ ? prompt.size() : row_start;
    lead_cols_ = own_row_pending_ ? 0 : col;
}

// The prompt's part on its row again, as much of it as the row holds, blanks to the right edge
// and one more make the terminal wrap; CR then stands at the start of the new row.
void PlainLineView::open_own_row(std::string& out) {
    if (!own_row_pending_) return;
    out += '\r';
    const std::string_view part = prompt_.view().substr(row_from_);
    int col = 0;
    for (const std::string_view ch : text::utf8::characters(part)) {
        const int w = text::char_width(ch);
        if (col + w > width_) break;
        if (w > 0 || col > 0) text::draw_char(ch, out);
        col += w;
    }
    out.append(static_cast<std::size_t>(width_ - col), ' ');
    out += " \r";
    own_row_pending_ = false;
    col_ = shown_ = 0;
}

int PlainLineView::cursor_width(const LineBuffer& line, std::size_t cursor) const {
    if (cursor >= line.size()) return 1;
    return std::max(1, text::char_width(line.char_at(cursor)));
}

int PlainLineView::placed(const LineBuffer& line, int col, int width) const {
    const int room = this->room();
    if (std::max(columns_before(line, line.size()) + 1, col + width) <= room) return 0;  // all of it fits
    if (col >= offset_ && col + width <= offset_ + room) return offset_;
    // The cursor to the middle of the window.
    int offset = col - room / 2;
    offset = std::max(offset, col + width - room);
    offset = std::min(offset, col);
    return std::max(offset, 0);
}

int PlainLineView::content_end(const LineBuffer& line) const {
    return std::min(columns_before(line, line.size()), offset_ + room());
}

void PlainLineView::write_span(const LineBuffer& line, int from, int to, std::string& out) {
    int at = from;  // the next line column the terminal's cursor writes
    int x = 0;
    for (std::size_t i = 0; i < line.size() && x < to;) {
        const std::size_t next = line.next_cluster(i);
        const int w = text::char_width(line.char_at(i));
        // A cluster of no columns (zero-width characters that start the line) joins the cell
        // before it: only the whole row's drawing puts it there.
        if (w > 0 && x >= from && x >= offset_ && x + w <= to && x + w <= offset_ + room()) {
            out.append(static_cast<std::size_t>(x - at), ' ');
            for (std::size_t k = i; k < next; k = line.next(k)) text::draw_char(line.char_at(k), out);
            at = x + w;
        }
        x += w;
        i = next;
    }
    if (to > at) out.append(static_cast<std::size_t>(to - at), ' ');
    col_ = screen_col(std::max(to, from));
}

void PlainLineView::go_to(const LineBuffer& line, int col, std::string& out) {
    if (col < col_) {
        out.append(static_cast<std::size_t>(col_ - col), '\b');
        col_ = col;
    } else if (col > col_) {
        write_span(line, offset_ + col_ - lead_cols_, offset_ + col - lead_cols_, out);
    }
}

void PlainLineView::blank_to(int col, std::string& out) {
    if (col <= col_) return;
    out.append(static_cast<std::size_t>(col - col_), ' ');
    col_ = col;
}

void PlainLineView::draw_lead(const LineBuffer& line, std::string& out) {
    out += '\r';
    const std::string_view lead = prompt_.view().substr(lead_from_);
    for (const std::string_view ch : text::utf8::characters(lead)) text::draw_char(ch, out);
    col_ = lead_cols_;
    // Zero-width characters that start the line join the lead's last cell (and are left out
    // without a lead, as a terminal would drop them or misplace them).
    if (offset_ == 0 && lead_cols_ > 0 && !line.empty() && text::char_width(line.char_at(0)) == 0) {
        for (std::size_t k = 0; k < line.next_cluster(0); k = line.next(k)) text::draw_char(line.char_at(k), out);
    }
}

void PlainLineView::redraw_row(const LineBuffer& line, std::size_t cursor, std::string& out) {
    open_own_row(out);
    draw_lead(line, out);
    write_span(line, offset_, content_end(line), out);
    const int end = col_;
    blank_to(std::min(shown_, width_), out);
    shown_ = end;
    const int cursor_col = screen_col(columns_before(line, cursor));
    if (col_ >= width_) {
        // The last column held something from before a resize: blanked, the terminal waits to
        // wrap, and only CR comes back from there the same way on every terminal.
        draw_lead(line, out);
    }
    go_to(line, cursor_col, out);
}

void PlainLineView::update(const LineBuffer& before, const LineBuffer& after, LineEdit edit, std::size_t cursor,
                           std::string& out) {
    open_own_row(out);
    const int offset = placed(after, columns_before(after, cursor), cursor_width(after, cursor));
    const std::optional<std::size_t> start = redraw_start(before, after, edit);
    const int start_col = start ? columns_before(after, *start) : 0;
    if (!start || offset != offset_ || start_col < offset_) {
        offset_ = offset;
        redraw_row(after, cursor, out);
        return;
    }
    const std::size_t rest = next_with_columns(after, edit.new_to);
    const int rest_col = columns_before(after, rest);
    const bool rest_in_place =
        rest < after.size() && columns_before(before, edit.old_to + (rest - edit.new_to)) == rest_col;
    go_to(after, screen_col(std::min(start_col, offset_ + room())), out);
    if (rest_in_place) {
        write_span(after, start_col, std::min(rest_col, offset_ + room()), out);
    } else {
        write_span(after, start_col, content_end(after), out);
        const int end = col_;
        blank_to(shown_, out);
        shown_ = end;
    }
    go_to(after, screen_col(columns_before(after, cursor)), out);
}

void PlainLineView::move_cursor(const LineBuffer& line, std::size_t cursor, std::string& out) {
    if (line.empty()) return;
    const int col = columns_before(line, cursor);
    const int offset = placed(line, col, cursor_width(line, cursor));
    if (offset != offset_) {
        offset_ = offset;
        redraw_row(line, cursor, out);
        return;
    }
    go_to(line, screen_col(col), out);
}

void PlainLineView::finish(const LineBuffer& line, bool interrupted, std::string& out) {
    if (interrupted) {
        open_own_row(out);
        // Room for "^C" after the end of the line.
        const int offset = placed(line, columns_before(line, line.size()), 2);
        if (offset != offset_) {
            offset_ = offset;
            redraw_row(line, line.size(), out);
        } else {
            go_to(line, screen_col(columns_before(line, line.size())), out);
        }
        if (col_ + 2 <= width_ - 1) out += "^C";
    } else {
        move_cursor(line, line.size(), out);
    }
    out += "\r\n";
}

void PlainLineView::resize(const LineBuffer& line, std::size_t cursor, int width, std::string& out) {
    if (width == width_) return;
    width_ = width;
    // A terminal that keeps its rows cuts them at the new edge and pulls the cursor in.
    col_ = std::min(col_, width_ - 1);
    if (!own_row_pending_ && lead_cols_ + 1 + kLeastRoom > width_) {
        own_row_pending_ = true;
        lead_from_ = prompt_.size();
        lead_cols_ = 0;
    }
    if (line.empty()) return;
    offset_ = placed(line, columns_before(line, cursor), cursor_width(line, cursor));
    redraw_row(line, cursor, out);
}

void PlainLineView::repaint(const LineBuffer& line, std::size_t cursor, std::string& out) {
    out += '\r';
    const std::string_view prompt = prompt_.view();
    for (const std::string_view ch : text::utf8::characters(prompt)) text::draw_char(ch, out);
    take_prompt();
    if (line.empty()) return;
    offset_ = placed(line, columns_before(line, cursor), cursor_width(line, cursor));
    redraw_row(line, cursor, out);
}

}  // namespace editor
