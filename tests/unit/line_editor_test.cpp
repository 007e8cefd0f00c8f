// The line editor: keys in, the typed line out, and a terminal screen that shows it right.
//
// The screen tests feed everything the editor writes into libvterm, a real terminal emulator,
// and compare the emulator's screen and cursor with where prompt and line must stand: laid out
// from the prompt's first cell, wrapping at the right edge, a two-column character (or a control
// character drawn as ^X) never split across rows.
#include "console/line_editor.hpp"

#include <gtest/gtest.h>
#include <vterm.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/key_names.hpp"

namespace console {
namespace {

using Kind = Key::Kind;
using namespace std::string_literals;

// Test names from the table.
struct CaseName {
    // Works for both case structs here, as it only needs a member called name. GoogleTest builds
    // the test's full name from the result, so names within one suite must differ and hold only
    // letters, digits and underscores.
    template <class C>
    std::string operator()(const testing::TestParamInfo<C>& param_info) const {
        return param_info.param.name;
    }
};

// ---------------------------------------------------------------------------------------------
// Sessions: keys, and the terminal changing its width.

struct Step {
    Key key;
    // When this is above 0 the key is not looked at. Only the screen tests act on it; the key
    // tests feed the key of each step whatever stands here.
    int resize = 0;  // > 0: the terminal's new width instead of a key
};
using Steps = std::vector<Step>;

// Reads the length from the first byte alone: 0xC3 gives 2, 0xE2 gives 3, 0xF0 gives 4. A stray
// continuation byte counts as 1, so a loop that adds the result always moves on.
std::size_t utf8_length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::vector<std::string_view> chars_of(std::string_view s) {
    std::vector<std::string_view> chars;
    for (std::size_t i = 0; i < s.size();) {
        // A character cut off by the end of the text is taken as far as it goes, so i ends exactly
        // at s.size().
        const std::size_t n = std::min(utf8_length(static_cast<unsigned char>(s[i])), s.size() - i);
        // The pieces are views into the caller's text, which must outlive them.
        chars.push_back(s.substr(i, n));
        i += n;
    }
    return chars;
}

// Makes one key per whole character, not per byte: E_ACUTE becomes a single step although it has
// two bytes.
Steps type(std::string_view s) {
    Steps steps;
    for (std::string_view c : chars_of(s)) steps.push_back({Key::character(c)});
    return steps;
}
Steps press(Kind k, int times = 1) { return Steps(static_cast<std::size_t>(times), Step{Key::named(k)}); }
// The width must be above 0, or the step would be taken as a press of the empty key that fills the
// first field.
Steps resize(int width) { return {Step{Key{}, width}}; }
// Joins the parts in the order given, so a session reads from left to right like the keys pressed.
Steps seq(std::initializer_list<Steps> parts) {
    Steps all;
    for (const Steps& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// n characters, letters and digits in turn, so a shifted or lost character shows.
std::string cycle(std::size_t n, std::size_t offset = 0) {
    static constexpr std::string_view ALPHABET = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string s;
    // The offset gives the tail of a longer run: cycle(253, 1) is cycle(254) without its first
    // character, which is what remains after that one is overwritten. As 80 is no multiple of the
    // 36 characters, neighbouring rows of 80 columns start with different ones.
    for (std::size_t i = 0; i < n; ++i) s += ALPHABET[(i + offset) % ALPHABET.size()];
    return s;
}
std::string repeat(std::string_view s, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += s;
    return out;
}

// Bytes and columns vary independently in these samples, because the line's limit counts bytes
// while wrapping counts columns. EURO and ZHONG both take 3 bytes, yet 1 and 2 columns.
const std::string E_ACUTE = "\xC3\xA9";              // é: 2 bytes, 1 column
const std::string EURO = "\xE2\x82\xAC";             // €: 3 bytes, 1 column
const std::string GOTHIC = "\xF0\x90\x8D\x88";       // 4 bytes, 1 column
const std::string ZHONG = "\xE4\xB8\xAD";            // 3 bytes, 2 columns
const std::string RI = "\xE6\x97\xA5";               // 3 bytes, 2 columns
const std::string BEN = "\xE6\x9C\xAC";              // 3 bytes, 2 columns
const std::string PROMPT = " > ";
// Fills a row of 20 columns exactly, and on a screen of 12 columns the prompt itself wraps, with 8
// columns on its second row.
const std::string FULL_PROMPT = "Title of course   > ";  // 20 columns

// ---------------------------------------------------------------------------------------------
// Keys in, line and cursor out.

struct EditCase {
    const char* name;
    Steps steps;
    std::string line;
    // A byte offset into the line, not a count of characters or columns: after "a" and a two-byte
    // character it is 3.
    std::size_t cursor;
    // What the last key returned. Cases that end with Enter or Interrupt replace the default.
    LineEditor::Step last = LineEditor::Step::Editing;
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class LineEditorKeys : public testing::TestWithParam<EditCase> {};

TEST_P(LineEditorKeys, GiveLineAndCursor) {
    const EditCase& c = GetParam();
    LineEditor editor(PROMPT, 80);
    LineEditor::Step last = LineEditor::Step::Editing;
    for (const Step& step : c.steps) {
        // Line and cursor have to be saved before feed changes them, so that a refused key can be
        // told from an accepted one.
        const std::string before(editor.line());
        const std::size_t cursor_before = editor.cursor();
        std::string out;
        last = editor.feed(step.key, out);
        const bool unchanged = editor.line() == before && editor.cursor() == cursor_before;
        // A typed character that changes neither line nor cursor was refused. An accepted one
        // moves the cursor on even when it overwrites a letter with the same letter, so it is not
        // mistaken for a refusal.
        if (step.key.kind == Kind::Ignored || (step.key.kind == Kind::Char && unchanged)) {
            EXPECT_EQ(out, "") << "an ignored or refused key shows nothing";
        }
    }
    EXPECT_EQ(editor.line(), c.line);
    EXPECT_EQ(editor.cursor(), c.cursor);
    EXPECT_EQ(last, c.last);
}

// Typing inside the line overwrites: "abc" with the cursor at 1 and an X typed gives "aXc" and
// cursor 2. Backspace deletes only at the end of the line, Clear empties it from anywhere. The
// limit is tested on the length after the key: 253 bytes plus a two-byte character would be 255,
// so it is refused and a following "z" still fits. An overwrite counts only the difference: a
// two-byte character over a one-byte one is refused at 254 bytes and accepted at 253.
INSTANTIATE_TEST_SUITE_P(
    Editing, LineEditorKeys,
    testing::Values(
        EditCase{"typing", type("abc"), "abc", 3},
        EditCase{"nothing_typed", {}, "", 0},
        EditCase{"backspace_at_end", seq({type("abc"), press(Kind::Backspace)}), "ab", 2},
        EditCase{"backspace_on_empty_line", press(Kind::Backspace, 3), "", 0},
        EditCase{"backspace_inside_does_nothing", seq({type("abc"), press(Kind::Left), press(Kind::Backspace)}),
                 "abc", 2},
        EditCase{"backspace_all_then_type", seq({type("ab"), press(Kind::Backspace, 5), type("c")}), "c", 1},
        EditCase{"clear_at_end", seq({type("abc"), press(Kind::Clear)}), "", 0},
        EditCase{"clear_inside_then_type", seq({type("abc"), press(Kind::Home), press(Kind::Clear), type("d")}),
                 "d", 1},
        EditCase{"left_and_home", seq({type("abc"), press(Kind::Left)}), "abc", 2},
        EditCase{"left_stops_at_start", seq({type("ab"), press(Kind::Left, 5)}), "ab", 0},
        EditCase{"right_stops_at_end", seq({type("abc"), press(Kind::Home), press(Kind::Right, 9)}), "abc", 3},
        EditCase{"home_then_end", seq({type("abc"), press(Kind::Home), press(Kind::End)}), "abc", 3},
        EditCase{"keys_on_empty_line",
                 seq({press(Kind::Left), press(Kind::Right), press(Kind::Home), press(Kind::End), press(Kind::Clear)}),
                 "", 0},
        EditCase{"overwrite_inside", seq({type("abc"), press(Kind::Left, 2), type("X")}), "aXc", 2},
        EditCase{"overwrite_runs_on_past_the_end", seq({type("abc"), press(Kind::Home), type("WXYZ")}), "WXYZ", 4},
        EditCase{"ignored_keys", seq({type("ab"), press(Kind::Ignored), press(Kind::Left), press(Kind::Ignored)}),
                 "ab", 1},
        EditCase{"tab_and_control_characters", type("a\tb\x01"), "a\tb\x01", 4},
        EditCase{"enter_ends_with_cursor_inside", seq({type("abc"), press(Kind::Left, 2), press(Kind::Enter)}),
                 "abc", 1, LineEditor::Step::Done},
        EditCase{"interrupt", seq({type("ab"), press(Kind::Interrupt)}), "ab", 2, LineEditor::Step::Interrupted},
        // Whole characters: moves, deletions and overwrites never split one.
        EditCase{"left_right_over_multibyte", seq({type("a"s + E_ACUTE + "b"), press(Kind::Left, 2)}),
                 "a"s + E_ACUTE + "b", 1},
        EditCase{"right_over_multibyte",
                 seq({type("a"s + E_ACUTE + "b"), press(Kind::Home), press(Kind::Right, 2)}), "a"s + E_ACUTE + "b", 3},
        EditCase{"left_over_four_bytes", seq({type(GOTHIC + GOTHIC), press(Kind::Left)}), GOTHIC + GOTHIC, 4},
        EditCase{"backspace_three_bytes", seq({type("a"s + EURO), press(Kind::Backspace)}), "a", 1},
        EditCase{"backspace_four_bytes", seq({type(GOTHIC), press(Kind::Backspace)}), "", 0},
        EditCase{"backspace_wide", seq({type(ZHONG + ZHONG), press(Kind::Backspace)}), ZHONG, 3},
        EditCase{"overwrite_one_byte_by_two", seq({type("abc"), press(Kind::Home), type(E_ACUTE)}),
                 E_ACUTE + "bc", 2},
        EditCase{"overwrite_three_bytes_by_one",
                 seq({type("a"s + EURO + "b"), press(Kind::Left, 2), type("x")}), "axb", 2},
        EditCase{"overwrite_two_bytes_by_four",
                 seq({type(E_ACUTE + EURO + "b"), press(Kind::Home), type(GOTHIC)}), GOTHIC + EURO + "b", 4},
        EditCase{"overwrite_wide_by_narrow", seq({type(ZHONG + RI), press(Kind::Home), type("x")}), "x"s + RI, 1},
        // The 254-byte limit: at it exactly, and refused beyond it.
        EditCase{"limit_reached", type(cycle(254)), cycle(254), 254},
        EditCase{"limit_refuses_more", type(cycle(260)), cycle(254), 254},
        EditCase{"limit_two_byte_char_fits_exactly", type(cycle(252) + E_ACUTE), cycle(252) + E_ACUTE, 254},
        EditCase{"limit_two_byte_char_refused", type(cycle(253) + E_ACUTE + "z"), cycle(253) + "z", 254},
        EditCase{"limit_three_byte_char_refused", type(cycle(252) + EURO + E_ACUTE), cycle(252) + E_ACUTE, 254},
        EditCase{"limit_four_byte_char_refused", type(cycle(251) + GOTHIC + EURO), cycle(251) + EURO, 254},
        EditCase{"limit_four_byte_char_fits_exactly", type(cycle(250) + GOTHIC), cycle(250) + GOTHIC, 254},
        EditCase{"limit_wide_refused", type(repeat(ZHONG, 84) + "a"s + ZHONG + "b"), repeat(ZHONG, 84) + "ab", 254},
        EditCase{"limit_overwrite_refused",
                 seq({type(cycle(254)), press(Kind::Home), type(E_ACUTE)}), cycle(254), 0},
        EditCase{"limit_overwrite_refused_then_same_size_accepted",
                 seq({type(cycle(254)), press(Kind::Home), type(E_ACUTE + "X")}), "X"s + cycle(253, 1), 1},
        EditCase{"limit_overwrite_fits_exactly",
                 seq({type(cycle(253)), press(Kind::Home), type(E_ACUTE)}), E_ACUTE + cycle(252, 1), 2},
        EditCase{"limit_overwrite_three_by_four_refused",
                 seq({type(EURO + cycle(251)), press(Kind::Home), type(GOTHIC)}), EURO + cycle(251), 0},
        EditCase{"limit_after_backspace_room_again",
                 seq({type(cycle(254)), press(Kind::Backspace), type(E_ACUTE + "x")}), cycle(253) + "x", 254}),
    CaseName());

// ---------------------------------------------------------------------------------------------
// The screen.

struct Pos {
    // Both numbers start at 0. The same type serves for places on the screen and for places
    // relative to the prompt's first cell, so prompt_row() has to be added to go from the second
    // to the first.
    int row = 0;
    int col = 0;
    friend bool operator==(const Pos&, const Pos&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Pos& p) {
        return os << "(row " << p.row << ", col " << p.col << ")";
    }
};

// The emulator's cells hold code points while the expected rows are UTF-8, so cells are encoded
// before they are compared. 0xE9 takes the second branch: 0xC0 | 3 is 0xC3 and 0x80 | 0x29 is
// 0xA9.
void append_utf8(std::string& s, std::uint32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Expected and actual rows both pass through here, since a cell holding a space and a cell that
// was not written cannot be told apart in a row's text.
std::string rtrim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// A libvterm terminal that counts the rows scrolled off its top.
class Emulator {
public:
    Emulator(int rows, int cols) : vt_(vterm_new(rows, cols)) {
        // Makes the terminal decode its input as UTF-8; otherwise the bytes of one character would
        // be taken for several.
        vterm_set_utf8(vt_, 1);
        screen_ = vterm_obtain_screen(vt_);
        // Called by libvterm for a line pushed off the top. It is a plain C callback that cannot
        // capture, so the counter arrives through the user pointer. No callback for taking lines
        // back is set, so the count only grows.
        callbacks_.sb_pushline = [](int, const VTermScreenCell*, void* user) {
            ++*static_cast<int*>(user);
            return 1;
        };
        // libvterm keeps both pointers, so callbacks_ and scrolled_ must live as long as the
        // terminal and stay at the same address.
        vterm_screen_set_callbacks(screen_, &callbacks_, &scrolled_);
        // The screen has to be reset once before its first use; the 1 asks for a hard reset.
        vterm_screen_reset(screen_, 1);
    }
    ~Emulator() { vterm_free(vt_); }
    // A copy would free the same terminal twice, and its counter would stand still because the
    // callback points into the first object.
    Emulator(const Emulator&) = delete;
    Emulator& operator=(const Emulator&) = delete;

    void write(std::string_view bytes) {
        if (!bytes.empty()) vterm_input_write(vt_, bytes.data(), bytes.size());
        vterm_screen_flush_damage(screen_);
    }
    void resize(int rows, int cols) {
        vterm_set_size(vt_, rows, cols);
        vterm_screen_flush_damage(screen_);
    }
    int rows() const { return size().row; }
    int cols() const { return size().col; }
    int scrolled() const { return scrolled_; }

    // The row's text, a two-column character once, trailing blanks dropped.
    std::string row(int r) const {
        std::string text;
        for (int c = 0; c < cols();) {
            VTermScreenCell cell{};
            vterm_screen_get_cell(screen_, VTermPos{r, c}, &cell);
            // An empty cell has no characters and counts as a blank, which keeps the text after it
            // in its column.
            if (cell.chars[0] == 0) text += ' ';
            for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) append_utf8(text, cell.chars[i]);
            // Steps over the second column of a wide character, so that it is not read as a blank.
            // The minimum of 1 keeps the loop moving.
            c += std::max<int>(cell.width, 1);
        }
        return rtrim(text);
    }
    // Unlike row(), this gives an empty string for an empty cell, and a wide character is found
    // only at its first column.
    std::string cell(Pos p) const {
        VTermScreenCell cell{};
        vterm_screen_get_cell(screen_, VTermPos{p.row, p.col}, &cell);
        std::string text;
        for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) append_utf8(text, cell.chars[i]);
        return text;
    }
    Pos cursor() const {
        VTermPos p{};
        // The position comes from the terminal's state. After the last cell of a row is drawn it
        // stays on that cell until another character wraps, which check() has to allow for.
        vterm_state_get_cursorpos(vterm_obtain_state(vt_), &p);
        return {p.row, p.col};
    }

private:
    Pos size() const {
        int r = 0, c = 0;
        vterm_get_size(vt_, &r, &c);
        return {r, c};
    }

    // Owned here and freed in the destructor. The screen below belongs to it and is not freed
    // separately.
    VTerm* vt_;
    VTermScreen* screen_;
    VTermScreenCallbacks callbacks_{};
    int scrolled_ = 0;
};

// Where prompt and line must stand, relative to the prompt's first cell.
struct Layout {
    std::vector<std::string> rows;  // trailing blanks dropped
    Pos cursor;                     // the cell of the character under the cursor, or the end
    // Enter and Ctrl+C leave the cursor on the row below this one. It can lie above the cursor's
    // row when the text ends exactly at the right edge.
    int last_row = 0;               // the last row holding anything
};

std::uint32_t code_point(std::string_view ch) {
    const auto lead = static_cast<unsigned char>(ch[0]);
    if (ch.size() == 1) return lead;
    // Masks the length bits out of the first byte: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. For 0xC3 0xA9 that leaves 3, and 3 << 6 | 0x29 is 0xE9. The text must not be empty.
    std::uint32_t c = lead & (0x7Fu >> ch.size());
    for (std::size_t i = 1; i < ch.size(); ++i) c = (c << 6) | (static_cast<unsigned char>(ch[i]) & 0x3Fu);
    return c;
}

// The glyph a terminal shows for a typed character and its width in columns.
std::pair<std::string, int> glyph(std::string_view ch) {
    const std::uint32_t c = code_point(ch);
    if (ch.size() == 1 && (c < 0x20 || c == 0x7F)) return {std::string{'^', static_cast<char>(c ^ 0x40)}, 2};
    // Not a full width table, but enough for the characters typed in these tests. GOTHIC, at
    // 0x10348, lies outside the ranges and counts as one column.
    const bool wide = (c >= 0x3040 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || c >= 0x20000;
    return {std::string(ch), wide ? 2 : 1};
}

// Works out the right picture from the texts and the width alone, without asking the editor, so
// the two can be compared. Prompt and line run on as one text, and only characters of the line can
// hold the cursor.
Layout lay_out(std::string_view prompt, std::string_view line, std::size_t cursor, int cols) {
    Layout lay;
    // There is always a first row, so rows.back() is valid and an empty prompt and line still give
    // one blank row.
    lay.rows.emplace_back();
    Pos p{};
    bool cursor_found = false;
    auto place = [&](std::string_view text, bool is_line) {
        std::size_t offset = 0;
        for (std::string_view ch : chars_of(text)) {
            const auto [shown, width] = glyph(ch);
            // Tested before drawing, so a row may be filled exactly and a wide character moves
            // down whole. At column 79 of 80, a width of 2 gives 81 and wraps, while a width of 1
            // gives 80 and stays.
            if (p.col + width > cols) {
                p = {p.row + 1, 0};
                lay.rows.emplace_back();
            }
            // Has to come after the wrap, so the cursor follows a character that moved to the next
            // row. The offset counts bytes, as the editor's cursor does.
            if (is_line && offset == cursor) {
                lay.cursor = p;
                cursor_found = true;
            }
            lay.rows.back() += shown;
            lay.last_row = p.row;
            p.col += width;
            offset += ch.size();
        }
    };
    place(prompt, false);
    place(line, true);
    // A text that ends at the right edge puts the cursor at the start of the next row. With a
    // prompt of 3 columns and 77 characters that is row 1, column 0, while last_row stays 0
    // because nothing is drawn there.
    if (p.col >= cols) p = {p.row + 1, 0};
    // The cursor matched no character, so it stands behind the last one.
    if (!cursor_found) lay.cursor = p;
    for (std::string& r : lay.rows) r = rtrim(r);
    return lay;
}

// ---------------------------------------------------------------------------------------------
// Editor and emulator side by side.

struct ScreenCase {
    const char* name;
    int cols;
    int rows;
    // One less than the number of rows puts the prompt on the bottom row, where any wrap scrolls
    // the screen.
    int lines_above;  // lines written before the prompt
    std::string prompt;
    Steps steps;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class EditorOnScreen {
public:
    // The harness writes the prompt itself; the editor is only told its text and the width and
    // starts with the cursor right behind it. Going through output() puts these first bytes into
    // the history as well, which the replay needs.
    EditorOnScreen(const ScreenCase& c)
        : case_(c), emulator_(c.rows, c.cols), editor_(c.prompt, c.cols), cols_(c.cols), narrowest_(c.cols) {
        std::string before;
        for (int i = 0; i < c.lines_above; ++i) before += above(i) + "\r\n";
        before += c.prompt;
        output(before);
    }

    // Drives editor and emulator through the same steps and compares them after each one, so a
    // failure names the step that caused it.
    void run() {
        for (std::size_t i = 0; i < case_.steps.size(); ++i) {
            const Step& step = case_.steps[i];
            SCOPED_TRACE("step " + std::to_string(i) + " of " + std::to_string(case_.steps.size()) +
                         describe(step) + ", line \"" + std::string(editor_.line()) + "\"");
            ASSERT_FALSE(done_) << "keys after the line ended";
            std::string out;
            if (step.resize > 0) {
                cols_ = step.resize;
                narrowest_ = std::min(narrowest_, cols_);
                // The emulator has to change first, because resizing may move its cursor and the
                // editor is then given the column where it ended up. The event goes into the
                // history before the editor's answer, the order in which a replay must repeat
                // them.
                emulator_.resize(case_.rows, cols_);
                history_.push_back({"", cols_});
                // Like the keyboard, tell the editor where the terminal now shows the cursor.
                editor_.resize(cols_, out, emulator_.cursor().col);
            } else {
                const std::string before(editor_.line());
                const std::size_t cursor_before = editor_.cursor();
                const LineEditor::Step result = editor_.feed(step.key, out);
                // Enter and Ctrl+C both end the line. Any step after that is a mistake in the
                // table, caught by the assertion above.
                done_ = result != LineEditor::Step::Editing;
                interrupted_ = result == LineEditor::Step::Interrupted;
                if (step.key.kind == Kind::Char && editor_.line() == before && editor_.cursor() == cursor_before) {
                    EXPECT_EQ(out, "") << "a refused character shows nothing";
                }
            }
            output(out);
            check();
            // The checks do not stop the test by themselves, and once the screen is wrong the
            // later steps would mostly report the same damage again.
            if (testing::Test::HasFailure()) return;
        }
        // Tests where the terminal would really write, which can differ from where it shows its
        // cursor. After Enter or Ctrl+C there is no editing position left to test.
        if (!done_) {
            SCOPED_TRACE("after the last step, the next character lands at the cursor");
            EXPECT_TRUE(lands_at_cursor());
        }
    }

private:
    struct Event {
        std::string out;
        // Above 0 the event is a change of width and out is empty; at 0 it is output to write.
        int resize = 0;
    };

    static std::string above(int i) { return "line " + std::to_string(i + 1); }
    static std::string describe(const Step& s) {
        if (s.resize > 0) return " (resize to " + std::to_string(s.resize) + ")";
        std::string d = " (" + std::string(kind_name(s.key.kind));
        if (s.key.kind == Kind::Char) d += " '" + std::string(s.key.text()) + "'";
        return d + ")";
    }

    void output(const std::string& out) {
        emulator_.write(out);
        history_.push_back({out, 0});
    }

    // Each scrolled line moves the prompt up by one, below 0 once it has left the screen. With 8
    // rows, 7 lines above and a full line of 254, prompt and line need 4 rows, so 3 scroll off and
    // the prompt stands on row 4.
    int prompt_row() const { return case_.lines_above - emulator_.scrolled(); }

    // Builds the whole screen, not just the editor's rows, so that output spilling over the lines
    // above or left behind below the text shows as a difference.
    std::string expected_screen(const Layout& lay) const {
        std::string screen;
        for (int r = 0; r < case_.rows; ++r) {
            // From 0 on this indexes the laid-out rows; -1 is the last line written above the
            // prompt. Rows that belong to neither must be blank.
            const int rel = r - prompt_row();
            std::string text;
            if (rel >= 0 && rel < static_cast<int>(lay.rows.size()))
                text = lay.rows[static_cast<std::size_t>(rel)];
            else if (rel < 0 && case_.lines_above + rel >= 0)
                text = above(case_.lines_above + rel).substr(0, static_cast<std::size_t>(narrowest_));
            screen += text + "\n";
        }
        return screen;
    }

    std::string actual_screen() const {
        std::string screen;
        for (int r = 0; r < case_.rows; ++r) screen += emulator_.row(r) + "\n";
        return screen;
    }

    Pos expected_cursor(const Layout& lay) const {
        // Once the line has ended, the cursor belongs below its last row, wherever it stood
        // before. After Home in a line of 180 characters, which fills rows 0 to 2, it is on row 3.
        const Pos rel = done_ ? Pos{lay.last_row + 1, 0} : lay.cursor;
        return {prompt_row() + rel.row, rel.col};
    }

    void check() {
        // Ctrl+C leaves "^C" after the line, and the cursor on the row below.
        const std::string shown = std::string(editor_.line()) + (interrupted_ ? "^C" : "");
        // Uses the current width, so after a resize the whole text must already stand as if it had
        // been typed at that width.
        const Layout lay = lay_out(case_.prompt, shown, editor_.cursor(), cols_);
        EXPECT_EQ(actual_screen(), expected_screen(lay));
        const Pos want = expected_cursor(lay);
        const Pos got = emulator_.cursor();
        if (got == want) return;
        // A terminal that has just drawn the last cell of a row shows its cursor there until
        // the next character wraps: that is the start of the next row too.
        if (!done_ && want.col == 0 && got == Pos{want.row - 1, cols_ - 1}) {
            // The position shown cannot tell a wrap still to come from a cursor really set on the
            // last cell. The next character can: it goes to the new row in the first case and onto
            // the last cell in the second.
            EXPECT_TRUE(lands_at_cursor()) << "cursor shown at " << got << ", the editor's at " << want;
            return;
        }
        ADD_FAILURE() << "terminal cursor at " << got << ", the editor's cursor at " << want;
    }

    // Replays everything into a second terminal, writes one more character and tells whether it
    // lands where the editor's cursor is.
    bool lands_at_cursor() const {
        // Starts at the case's first width, not the current one, because the history contains the
        // changes of width. The live terminal stays free of the extra character.
        Emulator replay(case_.rows, case_.cols);
        for (const Event& e : history_) {
            if (e.resize > 0) replay.resize(case_.rows, e.resize);
            else replay.write(e.out);
        }
        const std::string probe = "\xE2\x96\x88";  // a full block, never typed in these tests
        replay.write(probe);
        const Layout lay = lay_out(case_.prompt, editor_.line(), editor_.cursor(), cols_);
        // Takes the replay's own scroll count, since the extra character may itself scroll. With a
        // full prompt on the last of 5 rows it wraps and pushes one line off: 4 - 1 + 1 is row 4,
        // column 0.
        const Pos at{case_.lines_above - replay.scrolled() + lay.cursor.row, lay.cursor.col};
        return replay.cell(at) == probe;
    }

    // Only a reference: the case must outlive the session, as a test's parameter does.
    const ScreenCase& case_;
    Emulator emulator_;
    LineEditor editor_;
    int cols_;
    int narrowest_;  // the lines above are cut to the narrowest width the terminal had
    bool done_ = false;  // Enter or Ctrl+C ended the line
    bool interrupted_ = false;
    // Output and changes of width from the first prompt on, in order. Anything sent to emulator_
    // must be recorded here too, or the replay would end in another state.
    std::vector<Event> history_;
};

class LineEditorScreen : public testing::TestWithParam<ScreenCase> {};

TEST_P(LineEditorScreen, ShowsPromptAndLineWithTheCursorInPlace) {
    EditorOnScreen session(GetParam());
    session.run();
}

// The usual screen: 80 columns, 24 rows and one line above, so overwriting it would show and there
// is room below without scrolling.
ScreenCase at80(const char* name, Steps steps) { return ScreenCase{name, 80, 24, 1, PROMPT, std::move(steps)}; }

// Prompt and full line take 3 + 254 = 257 columns, three full rows and 17 columns of a fourth. 77
// characters end exactly at the right edge, and 79 reach two columns into the second row, so five
// backspaces cross back over the boundary. The cases with other sizes let the prompt itself wrap,
// let it fill its row, or scroll at the bottom.
INSTANTIATE_TEST_SUITE_P(
    Wrapping, LineEditorScreen,
    testing::Values(
        at80("full_line_of_254", seq({type(cycle(254)), type("xy"), press(Kind::Enter)})),
        at80("home_and_end_across_rows",
             seq({type(cycle(200)), press(Kind::Home), press(Kind::End), press(Kind::Home), press(Kind::Right, 85),
                  press(Kind::Left, 10), press(Kind::End), press(Kind::Enter)})),
        at80("overwrite_in_the_middle_of_a_wrapped_line",
             seq({type(cycle(200)), press(Kind::Home), press(Kind::Right, 120), type("X"s + E_ACUTE + EURO),
                  press(Kind::Left, 3), type(ZHONG), press(Kind::Right, 2), press(Kind::Enter)})),
        at80("overwrite_in_the_last_row_of_the_full_line",
             seq({type(cycle(254)), press(Kind::Left, 20), type(E_ACUTE + "x"s + EURO), press(Kind::Enter)})),
        at80("backspace_across_a_row_boundary",
             seq({type(cycle(79)), press(Kind::Backspace, 5), type("yz"), press(Kind::Enter)})),
        at80("line_ending_exactly_at_the_right_edge",
             seq({type(cycle(77)), press(Kind::Left), press(Kind::Right), press(Kind::Home), press(Kind::End),
                  press(Kind::Backspace), type("Z"), press(Kind::Enter)})),
        at80("enter_inside_a_wrapped_line", seq({type(cycle(180)), press(Kind::Home), press(Kind::Enter)})),
        at80("clear_a_wrapped_line",
             seq({type(cycle(200)), press(Kind::Left, 50), press(Kind::Clear), type("new"), press(Kind::Enter)})),
        ScreenCase{"prompt_wider_than_the_screen", 12, 24, 1, FULL_PROMPT,
                   seq({type(cycle(30)), press(Kind::Home), press(Kind::End), press(Kind::Backspace, 3),
                        press(Kind::Enter)})},
        ScreenCase{"prompt_filling_the_row", 20, 24, 1, FULL_PROMPT,
                   seq({type(cycle(50)), press(Kind::Home), press(Kind::Right, 19), type("X"), press(Kind::End),
                        press(Kind::Backspace, 50), type("ab"), press(Kind::Enter)})},
        at80("interrupt_inside_a_wrapped_line", seq({type(cycle(150)), press(Kind::Left, 100), press(Kind::Interrupt)})),
        at80("interrupt_at_the_right_edge", seq({type(cycle(77)), press(Kind::Home), press(Kind::Interrupt)})),
        ScreenCase{"at_the_bottom_of_the_screen", 80, 8, 7, PROMPT,
                   seq({type(cycle(254)), press(Kind::Home), press(Kind::Right, 5), type("X"), press(Kind::End),
                        press(Kind::Backspace, 100), press(Kind::Enter)})}),
    CaseName());

// With the prompt, 76 characters leave one column free, so a wide or a caret character moves down
// whole and a narrow one takes the gap. The literal after \x01 is split because the b would
// otherwise be read as another hex digit. In the last case 253 bytes refuse the longer characters,
// but E_ACUTE over one byte brings the line to 254 and is accepted; GOTHIC and "z" are then
// refused.
INSTANTIATE_TEST_SUITE_P(
    Characters, LineEditorScreen,
    testing::Values(
        at80("wide_character_at_the_row_end",
             seq({type(cycle(76)), type(ZHONG), press(Kind::Backspace), type("a"), press(Kind::Backspace),
                  type(ZHONG), press(Kind::Left), type("x"), type(RI + BEN), press(Kind::Home), press(Kind::End),
                  press(Kind::Enter)})),
        at80("wide_character_overwriting_the_last_cell",
             seq({type(cycle(77)), press(Kind::Left), type(ZHONG), press(Kind::Home), type(RI), press(Kind::End),
                  press(Kind::Enter)})),
        at80("wide_characters_filling_rows",
             seq({type(repeat(ZHONG, 84)), type(ZHONG + "a"s + E_ACUTE + "b"), press(Kind::Home),
                  press(Kind::Right, 10), type("a"), press(Kind::End), press(Kind::Backspace, 3), press(Kind::Enter)})),
        at80("control_characters_as_caret_letters",
             seq({type("a\x01" "b\tc\x1F"), press(Kind::Home), press(Kind::Right), type("\x02"), press(Kind::End),
                  press(Kind::Backspace), press(Kind::Enter)})),
        at80("control_character_at_the_row_end",
             seq({type(cycle(76)), type("\x01"), type("z"), press(Kind::Home), press(Kind::End),
                  press(Kind::Backspace, 2), press(Kind::Enter)})),
        at80("overwrite_with_other_byte_lengths",
             seq({type("a"s + EURO + "b"s + E_ACUTE + GOTHIC + "c"), press(Kind::Home), type(EURO + "x"),
                  press(Kind::Right), type(GOTHIC + E_ACUTE), press(Kind::End), press(Kind::Enter)})),
        at80("refused_characters_at_the_limit",
             seq({type(cycle(253)), type(E_ACUTE + EURO + ZHONG), press(Kind::Home), type(E_ACUTE + "Q"s + GOTHIC),
                  press(Kind::End), type("z"), press(Kind::Enter)}))),
    CaseName());

// The widths are chosen to move the row ends. The 257 columns of a full line take 7 rows at 40, 4
// at 80 and 3 at 120. Prompt, 76 characters and a wide one need 81: at 80 and 79 the wide one
// stands on the second row, at 81 it fits exactly, and at 78 the last narrow one wraps too.
INSTANTIATE_TEST_SUITE_P(
    Resizing, LineEditorScreen,
    testing::Values(
        at80("narrower",
             seq({type(cycle(200)), press(Kind::Home), press(Kind::Right, 100), resize(50), type("X"),
                  press(Kind::End), press(Kind::Backspace), resize(33), press(Kind::Home), press(Kind::Right, 40),
                  resize(12), press(Kind::End), type("q"), press(Kind::Enter)})),
        ScreenCase{"wider", 40, 24, 1, PROMPT,
                   seq({type(cycle(254)), press(Kind::Left, 30), resize(80), press(Kind::Right), type("Y"),
                        resize(120), press(Kind::Home), press(Kind::End), press(Kind::Enter)})},
        at80("line_ending_at_the_edge_after_resize",
             seq({type(cycle(77)), resize(40), press(Kind::Home), press(Kind::End), resize(80), type("w"),
                  press(Kind::Enter)})),
        at80("wide_character_at_the_edge_after_resize",
             seq({type(cycle(76) + ZHONG), resize(79), resize(81), press(Kind::Left), resize(78), type("x"),
                  press(Kind::Enter)})),
        ScreenCase{"narrower_at_the_bottom", 80, 10, 9, PROMPT,
                   seq({type(cycle(254)), press(Kind::Left, 100), resize(40), type("X"), resize(100),
                        press(Kind::Enter)})}),
    CaseName());

// A prompt that ends exactly at the right edge of the bottom row: the terminal has not wrapped
// yet, and whatever key comes first must not land on the prompt's own row.
INSTANTIATE_TEST_SUITE_P(
    FullPromptOnTheLastRow, LineEditorScreen,
    testing::Values(ScreenCase{"typing", 20, 5, 4, FULL_PROMPT, seq({type("ab"), press(Kind::Enter)})},
                    ScreenCase{"home_first", 20, 5, 4, FULL_PROMPT,
                               seq({press(Kind::Home), type("ab"), press(Kind::Enter)})},
                    ScreenCase{"left_first", 20, 5, 4, FULL_PROMPT,
                               seq({press(Kind::Left), type("ab"), press(Kind::Enter)})},
                    ScreenCase{"enter_on_an_empty_line", 20, 5, 4, FULL_PROMPT, press(Kind::Enter)}),
    CaseName());

}  // namespace
}  // namespace console
