// The floor of a key is the bytes that change the screen for it, written the shortest way:
//   - a character typed at the end or over another of the same width: that character (the
//     terminal moves the cursor on by itself, to the next row at the end of one);
//   - Backspace at the end: "\b \b", back, a blank over the character, back;
//   - Left, Right: one cursor step, ESC [ D or ESC [ C;
//   - Home, End: one cursor move, the shortest of ESC [ n D / ESC [ n C, ESC [ col G, CR (with
//     ESC [ n C after it) and one or two BS, after ESC [ n A or ESC [ n B when the row changes;
//   - a key that shifts the rest of the line (Backspace or Delete inside it, a character
//     inserted, Ctrl+U, Ctrl+W): a move to the first cell that changes, the rest of the line
//     from there, the cells the line no longer covers cleared (blanks for one or two cells,
//     ESC [ K for more on the same row, ESC [ J when they reach further rows, the line being
//     the last thing on the screen), and a move back to the cursor. Moves inside these are
//     the shortest of the forms above and one or two BS.
// Every floor is replayed into a libvterm screen when the cases are made, and must give the
// line the key should leave.
#include "key_cases.hpp"

#include <algorithm>
#include <stdexcept>

#include "support/vterm_screen.hpp"

namespace bench {
namespace {

std::string csi(int n, char final) { return "\x1b[" + (n > 1 ? std::to_string(n) : std::string()) + final; }

std::string shortest(std::vector<std::string> forms) {
    return *std::min_element(forms.begin(), forms.end(),
                             [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
}

// The ways to go from column `from` to column `to` on one row.
std::vector<std::string> column_moves(int from, int to, bool with_backspace) {
    std::vector<std::string> forms;
    if (to == from) return {""};
    if (to < from) {
        forms = {csi(from - to, 'D'), csi(to + 1, 'G')};
        if (with_backspace && from - to <= 2) forms.emplace_back(static_cast<std::size_t>(from - to), '\b');
    } else {
        forms = {csi(to - from, 'C'), csi(to + 1, 'G')};
    }
    std::string from_start(1, '\r');
    if (to > 0) from_start += csi(to, 'C');
    forms.push_back(from_start);
    return forms;
}

// Builds a floor: the bytes, and where they leave the cursor, as a cell counted from the
// prompt's first (row by row, kColumns to a row).
class Floor {
public:
    explicit Floor(int cell) : cell_(cell) {}

    // A cursor move; with_backspace lets one or two BS stand for a step or two back.
    Floor& move(int to, bool with_backspace = true) {
        if (to == cell_) return *this;
        // After text that filled a row, the cursor waits on that row's last cell.
        const int row = wrap_pending_ ? cell_ / kColumns - 1 : cell_ / kColumns;
        const int col = wrap_pending_ ? kColumns - 1 : cell_ % kColumns;
        const int to_row = to / kColumns;
        std::string vertical;
        if (to_row < row) vertical = csi(row - to_row, 'A');
        if (to_row > row) vertical = csi(to_row - row, 'B');
        std::vector<std::string> forms;
        for (const std::string& across : column_moves(col, to % kColumns, with_backspace))
            forms.push_back(vertical + across);
        bytes_ += shortest(forms);
        cell_ = to;
        wrap_pending_ = false;
        return *this;
    }
    Floor& text(const std::string& s) {
        bytes_ += s;
        cell_ += static_cast<int>(s.size());
        wrap_pending_ = !s.empty() && cell_ % kColumns == 0;
        return *this;
    }
    Floor& clear(int cells) {
        if (cells < 3) return text(std::string(static_cast<std::size_t>(cells), ' '));
        const bool one_row = (cell_ + cells - 1) / kColumns == cell_ / kColumns;
        bytes_ += one_row ? "\x1b[K" : "\x1b[J";
        return *this;
    }
    std::string bytes() const { return bytes_; }

private:
    int cell_;
    bool wrap_pending_ = false;
    std::string bytes_;
};

int cell(int cursor) { return kPromptWidth + cursor; }

// Where the cursor stands inside the line: just after the word that ends at or after its middle.
int inside_cursor(const std::string& line) { return static_cast<int>(line.find(' ', line.size() / 2)); }
int word_start(const std::string& line, int cursor) {
    return static_cast<int>(line.rfind(' ', static_cast<std::size_t>(cursor - 1)) + 1);
}

std::string left_keys(int n) {
    std::string keys;
    for (int i = 0; i < n; ++i) keys += "\x1b[D";
    return keys;
}

// The floor of an edit that changes the line from `first` on: the new rest drawn, the cells it
// no longer covers cleared, the cursor put back.
std::string shift_floor(const Edit& before, const Edit& after, int first) {
    const int old_end = static_cast<int>(before.line.size());
    const int new_end = static_cast<int>(after.line.size());
    Floor f(cell(before.cursor));
    f.move(cell(first)).text(after.line.substr(static_cast<std::size_t>(first)));
    f.clear(std::max(0, old_end - new_end));
    return f.move(cell(after.cursor)).bytes();
}

// Replays the floor on a screen that shows `before`, and checks it shows `expected` then.
void check_floor(const KeyCase& c) {
    support::VtermScreen screen(6, kColumns);
    const Shown before = shown(c.before);
    screen.feed(" > " + c.before.line + "\x1b[" + std::to_string(before.cursor_row + 1) + ";" +
                std::to_string(before.cursor_col + 1) + "H");
    screen.feed(c.floor);
    const Shown want = shown(c.expected);
    bool same = screen.cursor().row == want.cursor_row && screen.cursor().col == want.cursor_col;
    for (int r = 0; r < screen.rows(); ++r) {
        const std::size_t row = static_cast<std::size_t>(r);
        same = same && screen.row_text(r) == (row < want.rows.size() ? want.rows[row] : std::string());
    }
    if (!same) throw std::logic_error("the floor of '" + c.name + "' does not give the line it should");
}

void add_cases(std::vector<KeyCase>& cases, const std::string& line, const std::string& suffix) {
    const int end = static_cast<int>(line.size());
    const int at = inside_cursor(line);
    const int word = word_start(line, at);
    const std::string to_inside = left_keys(end - at);
    const std::string rest = line.substr(static_cast<std::size_t>(at));
    const std::string rest_after = line.substr(static_cast<std::size_t>(at) + 1);
    const std::string head = line.substr(0, static_cast<std::size_t>(at));
    const Edit at_end{line, end};
    const Edit inside{line, at};
    const int end_cell = cell(end);

    auto add = [&](std::string name, std::string setup, std::string key, std::string after, Edit before, Edit expected,
                   std::string floor) {
        cases.push_back({std::move(name) + suffix, line, std::move(setup), std::move(key), std::move(after),
                         std::move(before), std::move(expected), std::move(floor)});
    };
    add("character typed at the end", "", "x", "", at_end, {line + "x", end + 1}, "x");
    add("Backspace at the end", "", "\x7f", "", at_end, {line.substr(0, line.size() - 1), end - 1},
        Floor(end_cell).move(end_cell - 1).clear(1).move(end_cell - 1).bytes());
    add("Left", "", "\x1b[D", "", at_end, {line, end - 1}, Floor(end_cell).move(end_cell - 1, false).bytes());
    add("Right", "\x1b[D", "\x1b[C", "", {line, end - 1}, at_end, Floor(end_cell - 1).move(end_cell, false).bytes());
    add("Home", "", "\x1b[H", "", at_end, {line, 0}, Floor(end_cell).move(cell(0)).bytes());
    add("End", "\x1b[H", "\x1b[F", "", {line, 0}, at_end, Floor(cell(0)).move(end_cell).bytes());
    add("character typed over one as wide", to_inside, "Q", "", inside, {head + "Q" + rest_after, at + 1}, "Q");
    const Edit backspaced{line.substr(0, static_cast<std::size_t>(at) - 1) + rest, at - 1};
    add("Backspace inside the line", to_inside, "\x7f", "", inside, backspaced,
        shift_floor(inside, backspaced, at - 1));
    const Edit deleted{head + rest_after, at};
    add("Delete inside the line", to_inside, "\x1b[3~", "", inside, deleted, shift_floor(inside, deleted, at));
    const Edit inserted{head + "I" + rest, at + 1};
    add("character inserted (Insert mode)", to_inside + "\x1b[2~", "I", "\x1b[2~", inside, inserted,
        shift_floor(inside, inserted, at));
    const Edit killed{rest, 0};
    add("Ctrl+U inside the line", to_inside, "\x15", "", inside, killed, shift_floor(inside, killed, 0));
    const Edit rubbed{line.substr(0, static_cast<std::size_t>(word)) + rest, word};
    add("Ctrl+W after a word inside", to_inside, "\x17", "", inside, rubbed, shift_floor(inside, rubbed, word));
}

}  // namespace

Shown shown(const Edit& edit) {
    const std::string text = " > " + edit.line;
    Shown s{{}, cell(edit.cursor) / kColumns, cell(edit.cursor) % kColumns};
    for (std::size_t from = 0; from < text.size(); from += kColumns) {
        std::string row = text.substr(from, kColumns);
        while (!row.empty() && row.back() == ' ') row.pop_back();
        s.rows.push_back(row);
    }
    return s;
}

const std::string& short_line() {
    static const std::string kLine = "Name the three parts of a plant cell and say what each does.";
    return kLine;
}

// 241 characters: with the prompt, three full rows and four cells of a fourth, so that no edit
// measured leaves the cursor at the end of a full row.
const std::string& wrapped_line() {
    static const std::string kLine = [] {
        const std::string sentences = short_line() +
                                      " Then say which of them a plant cell has and an animal cell "
                                      "lacks, and why the plant needs it. Give one example of a "
                                      "cell of each kind, and draw both of them side by side, "
                                      "labelled, with the scale shown.";
        return sentences.substr(0, 241);
    }();
    return kLine;
}

std::vector<KeyCase> key_cases() {
    std::vector<KeyCase> cases;
    add_cases(cases, short_line(), "");
    add_cases(cases, wrapped_line(), ", line over four rows");
    for (const KeyCase& c : cases) check_floor(c);
    return cases;
}

}  // namespace bench
