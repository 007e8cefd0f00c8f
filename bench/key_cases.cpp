// The floor of a key is the bytes that change the screen for it, written the shortest way:
//   - a character typed at the end or over another of the same width: that character (the
//     terminal moves the cursor on by itself);
//   - Backspace at the end: "\b \b", back, a blank over the character, back;
//   - Left, Right: one cursor step, ESC [ D or ESC [ C;
//   - Home, End: one cursor move, the shorter of ESC [ n D / ESC [ n C and ESC [ col G;
//   - a key that shifts the rest of the line (Backspace or Delete inside it, a character
//     inserted, Ctrl+U, Ctrl+W): a move to the first cell that changes, the rest of the line
//     from there, the cells the line no longer covers cleared (blanks for one or two cells,
//     ESC [ K for more, which leaves the cursor where it is), and a move back to the cursor.
//     Moves inside these are the shortest of the forms above and one or two BS.
// Every floor is replayed into a libvterm screen when the cases are made, and must give the
// line the key should leave.
#include "key_cases.hpp"

#include <algorithm>
#include <stdexcept>

#include "support/vterm_screen.hpp"

namespace bench {
namespace {

constexpr int kInsideAt = 30;  // inside keys act near the middle of the line, after a word

std::string csi(int n, char final) { return "\x1b[" + (n > 1 ? std::to_string(n) : std::string()) + final; }

std::string shortest(std::vector<std::string> forms) {
    return *std::min_element(forms.begin(), forms.end(),
                             [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
}

// Builds a floor: the bytes and where they leave the cursor (screen columns on the prompt's row).
class Floor {
public:
    explicit Floor(int col) : col_(col) {}

    // A cursor move; with_backspace lets one or two BS stand for a step or two back.
    Floor& move(int to, bool with_backspace = true) {
        std::vector<std::string> forms;
        if (to < col_) {
            forms = {csi(col_ - to, 'D'), csi(to + 1, 'G')};
            if (with_backspace && col_ - to <= 2) forms.emplace_back(static_cast<std::size_t>(col_ - to), '\b');
        } else if (to > col_) {
            forms = {csi(to - col_, 'C'), csi(to + 1, 'G')};
        }
        if (!forms.empty()) bytes_ += shortest(forms);
        col_ = to;
        return *this;
    }
    Floor& text(const std::string& s) {
        bytes_ += s;
        col_ += static_cast<int>(s.size());
        return *this;
    }
    Floor& clear(int cells) {
        if (cells < 3) return text(std::string(static_cast<std::size_t>(cells), ' '));
        bytes_ += "\x1b[K";
        return *this;
    }
    std::string bytes() const { return bytes_; }

private:
    int col_;
    std::string bytes_;
};

int col(int cursor) { return kPromptWidth + cursor; }

// Where the cursor stands inside the line: just after the word that ends at or after kInsideAt.
int inside_cursor(const std::string& line) { return static_cast<int>(line.find(' ', kInsideAt)); }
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
    Floor f(col(before.cursor));
    f.move(col(first)).text(after.line.substr(static_cast<std::size_t>(first)));
    f.clear(std::max(0, old_end - new_end));
    return f.move(col(after.cursor)).bytes();
}

// Replays the floor on a screen that shows `before`, and checks it shows `expected` then.
void check_floor(const KeyCase& c) {
    support::VtermScreen screen(4, 80);
    screen.feed(" > " + c.before.line + "\r" + csi(col(c.before.cursor), 'C'));
    screen.feed(c.floor);
    std::string want = " > " + c.expected.line;
    while (!want.empty() && want.back() == ' ') want.pop_back();
    if (screen.row_text(0) != want || screen.cursor().row != 0 || screen.cursor().col != col(c.expected.cursor))
        throw std::logic_error("the floor of '" + c.name + "' does not give the line it should");
}

}  // namespace

const std::string& typed_line() {
    static const std::string kLine = "Name the three parts of a plant cell and say what each does.";
    return kLine;
}

std::vector<KeyCase> key_cases() {
    const std::string& line = typed_line();
    const int end = static_cast<int>(line.size());
    const int at = inside_cursor(line);
    const int word = word_start(line, at);
    const std::string to_inside = left_keys(end - at);
    const std::string rest = line.substr(static_cast<std::size_t>(at));
    const std::string rest_after = line.substr(static_cast<std::size_t>(at) + 1);
    const std::string head = line.substr(0, static_cast<std::size_t>(at));
    const Edit at_end{line, end};
    const Edit inside{line, at};
    const int end_col = col(end);

    std::vector<KeyCase> cases;
    auto add = [&](std::string name, std::string setup, std::string key, std::string after, Edit before, Edit expected,
                   std::string floor) {
        cases.push_back({std::move(name), std::move(setup), std::move(key), std::move(after), std::move(before),
                         std::move(expected), std::move(floor)});
    };
    add("character typed at the end", "", "x", "", at_end, {line + "x", end + 1}, "x");
    add("Backspace at the end", "", "\x7f", "", at_end, {line.substr(0, line.size() - 1), end - 1},
        Floor(end_col).move(end_col - 1).clear(1).move(end_col - 1).bytes());
    add("Left", "", "\x1b[D", "", at_end, {line, end - 1}, Floor(end_col).move(end_col - 1, false).bytes());
    add("Right", "\x1b[D", "\x1b[C", "", {line, end - 1}, at_end, Floor(end_col - 1).move(end_col, false).bytes());
    add("Home", "", "\x1b[H", "", at_end, {line, 0}, Floor(end_col).move(col(0), false).bytes());
    add("End", "\x1b[H", "\x1b[F", "", {line, 0}, at_end, Floor(col(0)).move(end_col, false).bytes());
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

    for (const KeyCase& c : cases) check_floor(c);
    return cases;
}

}  // namespace bench
