/*
 * Turns each key into a change of line, cursor or mode, and has the chosen view append the
 * matching output. Keys that change the text go through type_char, remove or recall: each copies
 * the old line, updates line and cursor, then calls show with the range that changed. Pure cursor
 * motions go through move, which leaves the text alone. The view is a variant fixed at
 * construction, so drawing calls are dispatched with std::visit.
 */
#include "editor/line_editor.hpp"

#include <algorithm>
#include <type_traits>

#include "text/char_width.hpp"
#include "text/utf8.hpp"

namespace editor {
namespace {

std::variant<AnsiLineView, PlainLineView> make_view(std::string_view prompt, int width, Rendering rendering) {
    width = std::max(width, LineEditor::kMinWidth);
    if (rendering == Rendering::plain) return PlainLineView(prompt, width);
    return AnsiLineView(prompt, width);
}

}  // namespace

LineEditor::LineEditor(std::string_view prompt, int width, EditorSettings settings)
    : history_(settings.history), view_(make_view(prompt, width, settings.rendering)) {}

int LineEditor::width() const {
    return std::visit([](const auto& view) { return view.width(); }, view_);
}

LineEditor::Step LineEditor::feed(const Key& key, std::string& out) {
    using Kind = Key::Kind;
    switch (key.kind) {
        case Kind::character: type(key.text(), out); break;
        case Kind::enter: finish(false, out); return Step::done;
        case Kind::interrupt: finish(true, out); return Step::interrupted;
        case Kind::backspace:
            // Takes one character, not a cluster: after "e" and a combining accent, the first
            // Backspace removes the accent and the second the "e".
            if (cursor_ > 0) remove(line_.previous(cursor_), cursor_, out);
            break;
        // At the end of the line next_cluster returns the cursor itself, and remove ignores the
        // empty range.
        case Kind::delete_forward: remove(cursor_, line_.next_cluster(cursor_), out); break;
        case Kind::clear: remove(0, line_.size(), out); break;
        case Kind::kill_to_start: remove(0, cursor_, out); break;
        case Kind::kill_to_end: remove(cursor_, line_.size(), out); break;
        case Kind::rub_out_word: remove(rubout_start(), cursor_, out); break;
        case Kind::left: move(line_.previous_cluster(cursor_), out); break;
        case Kind::right: move(line_.next_cluster(cursor_), out); break;
        case Kind::home: move(0, out); break;
        case Kind::end: move(line_.size(), out); break;
        case Kind::word_left: move(word_start_before(), out); break;
        case Kind::word_right: move(word_end_after(), out); break;
        case Kind::insert:
            insert_ = !insert_;
            show_mode(out);
            break;
        // Stepping past the oldest entry is refused in recall, so recalled_ never exceeds the
        // history's size.
        case Kind::up: recall(recalled_ + 1, out); break;
        case Kind::down:
            if (recalled_ > 0) recall(recalled_ - 1, out);
            break;
        default: break;  // keys without a meaning in the line
    }
    return Step::editing;
}

// A key's bytes are one character; bytes that are no single UTF-8 character are taken as the
// characters UTF-8 reads in them, a stray byte as one of its own.
void LineEditor::type(std::string_view text, std::string& out) {
    for (const std::string_view ch : text::utf8::characters(text)) type_char(ch, out);
}

void LineEditor::type_char(std::string_view ch, std::string& out) {
    // Overtype needs a character under the cursor to replace; at the end there is none, and a
    // zero-width character has no cell of its own to fill.
    const bool put_in = insert_ || cursor_ == line_.size() || text::char_width(ch) == 0;
    // Counted in bytes over the whole cluster: "x" typed over "e" with a two-byte accent replaces
    // 3 bytes by 1, so it fits even in a full line.
    const std::size_t replaced = put_in ? 0 : line_.next_cluster(cursor_) - cursor_;
    if (!line_.fits(ch.size(), replaced)) {
        out += '\a';  // refused: it would not fit whole
        return;
    }
    // The view needs the old line as well as the new one to tell which columns shifted.
    const LineBuffer before = line_;
    line_.erase(cursor_, cursor_ + replaced);
    line_.insert(cursor_, ch);
    // Built before cursor_ moves on, since both ranges start at the old cursor.
    const LineEdit edit{cursor_, cursor_ + replaced, cursor_ + ch.size()};
    cursor_ += ch.size();
    show(before, edit, out);
}

void LineEditor::remove(std::size_t from, std::size_t to, std::string& out) {
    if (to <= from) return;
    const LineBuffer before = line_;
    line_.erase(from, to);
    cursor_ = from;
    // The new range is empty: bytes from..to became nothing at from.
    show(before, {from, to, from}, out);
}

void LineEditor::move(std::size_t to, std::string& out) {
    if (to == cursor_) return;
    cursor_ = to;
    std::visit([&](auto& view) { view.move_cursor(line_, cursor_, out); }, view_);
}

// As a shell does: the line being edited is kept when Up first leaves it and comes back after
// the newest entry; changes made to an entry are dropped when walking on.
void LineEditor::recall(std::size_t age, std::string& out) {
    if (history_ == nullptr || age > history_->size()) return;
    // Saved only when leaving the own line; on a second Up line_ already holds a history entry,
    // which would overwrite it.
    if (recalled_ == 0) own_line_ = line_;
    const LineBuffer before = line_;
    // Ages count from 1 while entries count from 0, so age 1 reads entry 0.
    line_ = age == 0 ? own_line_ : LineBuffer::scanned(history_->entry(age - 1));
    recalled_ = age;
    cursor_ = line_.size();
    show(before, LineBuffer::difference(before, line_), out);
}

void LineEditor::finish(bool interrupted, std::string& out) {
    // The text stays in line_ afterwards, so line() still gives the answer once feed has returned
    // done or interrupted.
    std::visit([&](auto& view) { view.finish(line_, interrupted, out); }, view_);
    if (insert_) {
        insert_ = false;
        show_mode(out);
    }
}

// Call it after line_ and cursor_ hold their new values, as both are passed on as the state to
// show.
void LineEditor::show(const LineBuffer& before, LineEdit edit, std::string& out) {
    std::visit([&](auto& view) { view.update(before, line_, edit, cursor_, out); }, view_);
}

void LineEditor::show_mode(std::string& out) {
    std::visit([&](const auto& view) { view.show_mode(insert_, out); }, view_);
}

void LineEditor::resize(int width, std::string& out, std::optional<int> cursor_col) {
    width = std::max(width, kMinWidth);
    std::visit(
        [&](auto& view) {
            // The two views' resize take different arguments, so the choice must be made at
            // compile time; with an ordinary if, both calls would have to compile for each view.
            if constexpr (std::is_same_v<std::decay_t<decltype(view)>, AnsiLineView>)
                view.resize(line_, cursor_, width, cursor_col, out);
            else
                view.resize(line_, cursor_, width, out);
        },
        view_);
}

void LineEditor::redraw_after_prompt(int width, std::string& out) {
    AnsiLineView* view = std::get_if<AnsiLineView>(&view_);
    if (view == nullptr) return;
    view->redraw_after_prompt(line_, cursor_, std::max(width, kMinWidth), out);
    // Only insert mode is announced; with overtype on, nothing is added to the output.
    if (insert_) show_mode(out);
}

std::string LineEditor::drawn_line() const {
    std::string drawn;
    // Steps by the stored boundaries, so a stray byte is drawn as the separate character it is in
    // the line.
    for (std::size_t i = 0; i < line_.size(); i = line_.next(i)) text::draw_char(line_.char_at(i), drawn);
    return drawn;
}

void LineEditor::repaint(std::string& out) {
    std::visit([&](auto& view) { view.repaint(line_, cursor_, out); }, view_);
    if (insert_) show_mode(out);
}

// Word motions as readline's: a word is a run of letters and digits; a cluster counts by its
// first character.
bool LineEditor::word_at(std::size_t i) const { return text::is_word_char(line_.char_at(i)); }

bool LineEditor::blank_at(std::size_t i) const {
    const std::string_view ch = line_.char_at(i);
    return ch == " " || ch == "\t";
}

std::size_t LineEditor::word_start_before() const {
    // Skips non-word clusters, then the word itself: in "foo, " from 5 it passes the blank and the
    // comma to 3, then reaches 0.
    std::size_t p = cursor_;
    while (p > 0 && !word_at(line_.previous_cluster(p))) p = line_.previous_cluster(p);
    while (p > 0 && word_at(line_.previous_cluster(p))) p = line_.previous_cluster(p);
    return p;
}

std::size_t LineEditor::word_end_after() const {
    // Mirrors the motion to the left, ending just after a word: in "foo, bar" from 3 it skips to
    // 5, then stops at 8.
    std::size_t p = cursor_;
    while (p < line_.size() && !word_at(p)) p = line_.next_cluster(p);
    while (p < line_.size() && word_at(p)) p = line_.next_cluster(p);
    return p;
}

// Back over blanks, then over everything up to the blank before (readline's unix-word-rubout).
std::size_t LineEditor::rubout_start() const {
    // Only blanks divide here, so punctuation goes too: in "cd a/b " from 7 it returns 3, where
    // word_start_before would stop at 5.
    std::size_t p = cursor_;
    while (p > 0 && blank_at(line_.previous_cluster(p))) p = line_.previous_cluster(p);
    while (p > 0 && !blank_at(line_.previous_cluster(p))) p = line_.previous_cluster(p);
    return p;
}

}  // namespace editor
