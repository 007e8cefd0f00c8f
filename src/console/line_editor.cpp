#include "console/line_editor.hpp"

#include <algorithm>
#include <cstring>

#include "console/char_width.hpp"
#include "console/utf8.hpp"

namespace console {
namespace {

void csi(std::string& out, int n, char final) {
    if (n <= 0) return;
    out += "\x1b[";
    if (n > 1) out += std::to_string(n);
    out += final;
}

}  // namespace

LineEditor::LineEditor(std::string_view prompt, int width)
    : prompt_(prompt), width_(std::max(width, MIN_WIDTH)), screen_(after_prompt()) {}

LineEditor::Cell LineEditor::after_prompt() const {
    Cell p{};
    const std::string_view prompt = prompt_.view();
    for (std::size_t i = 0; i < prompt.size();) {
        const std::size_t n = utf8::char_length(prompt.substr(i));
        advance(p, prompt.substr(i, n));
        i += n;
    }
    return p;
}

LineEditor::Cell LineEditor::advance(Cell& p, std::string_view ch) const {
    const int w = char_width(ch);
    if (w > 0 && p.col + w > width_) p = {p.row + 1, 0};
    const Cell at = p;
    p.col += w;
    return at;
}

LineEditor::Cell LineEditor::cell_of(std::size_t index) const {
    Cell p = after_prompt();
    const std::string_view text = line();
    for (std::size_t i = 0; i < size_;) {
        const std::size_t n = utf8::char_length(text.substr(i));
        const Cell at = advance(p, text.substr(i, n));
        if (i == index) return at;
        i += n;
    }
    if (p.col >= width_) p = {p.row + 1, 0};  // the end of a full row is the start of the next
    return p;
}

std::size_t LineEditor::previous_start(std::size_t index) const {
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; i += utf8::char_length(line().substr(i))) start = i;
    return start;
}

LineEditor::Step LineEditor::feed(const Key& key, std::string& out) {
    using Kind = Key::Kind;
    switch (key.kind) {
        case Kind::Char: type(key.text(), out); break;
        case Kind::Enter:
            move_to(cell_of(size_), out);
            // A line that filled its last row exactly already stands on a fresh row.
            if (screen_.col != 0 || cell_of(size_).row == 0) out += "\r\n";
            return Step::Done;
        case Kind::Interrupt:
            move_to(cell_of(size_), out);
            out += "^C\r\n";
            return Step::Interrupted;
        case Kind::Backspace:
            if (cursor_ == size_ && size_ > 0) {
                size_ = cursor_ = previous_start(size_);
                redraw(out);
            }
            break;
        case Kind::Clear:
            if (size_ > 0) {
                size_ = cursor_ = 0;
                redraw(out);
            }
            break;
        case Kind::Left:
            if (cursor_ > 0) cursor_ = previous_start(cursor_);
            move_to(cell_of(cursor_), out);
            break;
        case Kind::Home: cursor_ = 0; move_to(cell_of(cursor_), out); break;
        case Kind::Right:
            if (cursor_ < size_) cursor_ += utf8::char_length(line().substr(cursor_));
            move_to(cell_of(cursor_), out);
            break;
        case Kind::End: cursor_ = size_; move_to(cell_of(cursor_), out); break;
        default: break;  // keys without a meaning in the line
    }
    return Step::Editing;
}

void LineEditor::type(std::string_view ch, std::string& out) {
    if (ch.empty()) return;
    if (cursor_ == size_) {
        if (size_ + ch.size() > TYPED_MAX) return;  // refused: it would not fit whole
        std::memcpy(line_.data() + size_, ch.data(), ch.size());
        size_ += ch.size();
        cursor_ = size_;
        // Appending at the end only needs the new character drawn.
        draw(ch, screen_, out);
        wrap_if_at_edge(screen_, out);
        return;
    }
    // Typing inside the line replaces the character under the cursor.
    const std::size_t old = utf8::char_length(line().substr(cursor_));
    if (size_ - old + ch.size() > TYPED_MAX) return;
    std::memmove(line_.data() + cursor_ + ch.size(), line_.data() + cursor_ + old, size_ - cursor_ - old);
    std::memcpy(line_.data() + cursor_, ch.data(), ch.size());
    size_ = size_ - old + ch.size();
    cursor_ += ch.size();
    redraw(out);
}

// Draws text from cell p on, as the terminal wraps it: a character that does not fit the row
// (a wide one, or a control character's ^X, in the last column, or any after a full row) goes
// to the start of the next. Blanks fill the rest of the row first, so ^X is never split.
void LineEditor::draw(std::string_view text, Cell& p, std::string& out) const {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = utf8::char_length(text.substr(i));
        const std::string_view ch = text.substr(i, n);
        const int w = char_width(ch);
        if (w > 0 && p.col < width_ && p.col + w > width_) out.append(static_cast<std::size_t>(width_ - p.col), ' ');
        advance(p, ch);
        draw_char(ch, out);
        i += n;
    }
}

// After a character in the last column the terminal waits to wrap, with its cursor still on
// that character. A space makes it wrap now (the space is only a blank where the line goes on),
// and CR brings the cursor back to the start of the new row.
void LineEditor::wrap_if_at_edge(Cell& p, std::string& out) const {
    if (p.col < width_) return;
    out += " \r";
    p = {p.row + 1, 0};
}

void LineEditor::redraw(std::string& out) {
    csi(out, screen_.row, 'A');
    out += "\r\x1b[J";
    Cell p{};
    draw(prompt_.view(), p, out);
    draw(line(), p, out);
    wrap_if_at_edge(p, out);
    screen_ = p;
    move_to(cell_of(cursor_), out);
}

void LineEditor::move_to(Cell target, std::string& out) {
    if (target.row == screen_.row && target.col == screen_.col) return;
    wrap_if_at_edge(screen_, out);  // after a prompt that filled its row
    if (target.row == screen_.row && target.col == screen_.col) return;
    csi(out, screen_.row - target.row, 'A');
    csi(out, target.row - screen_.row, 'B');
    if (target.col < screen_.col) {
        out += '\r';
        csi(out, target.col, 'C');
    } else {
        csi(out, target.col - screen_.col, 'C');
    }
    screen_ = target;
}

void LineEditor::resize(int width, std::string& out, std::optional<int> cursor_col) {
    width = std::max(width, MIN_WIDTH);
    if (width == width_) return;
    const Cell kept = screen_;
    width_ = width;
    const Cell reflowed = cell_of(cursor_);
    // Where the prompt begins now: as many rows above the cursor as the terminal's way of
    // resizing left between them. When the report cannot tell the two apart, the rows are
    // taken as kept, which never erases anything above the prompt.
    const bool moved_with_text =
        cursor_col && *cursor_col == reflowed.col && *cursor_col != std::min(kept.col, width_ - 1);
    screen_ = moved_with_text ? reflowed : Cell{kept.row, std::min(kept.col, width_ - 1)};
    redraw(out);
}

}  // namespace console
