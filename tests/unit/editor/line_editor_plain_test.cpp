// The line editor's plain rendering, for terminals that know no escape sequences: its output
// replayed into libvterm after every step. Only printable characters, BS, space and CR (and CR LF
// when the answer ends) may be written; the line stays on the prompt's row and never in its last
// column; while the line fits it is shown whole, and a longer one shows as a window over the
// line that holds the cursor, every character wholly inside it in its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/line_editor.hpp"
#include "editor_driver.hpp"
#include "editor_steps.hpp"
#include "support/vterm_screen.hpp"

namespace editor::editor_test {
namespace {

using support::ScreenPos;
using support::VtermScreen;

::testing::AssertionResult plain_bytes(std::string_view out, bool ended) {
    // CR LF is taken off before the loop, so a line feed anywhere else in the output is refused as
    // a control byte.
    if (ended) {
        if (!out.ends_with("\r\n")) return testing::AssertionFailure() << "the answer ends without CR LF";
        out.remove_suffix(2);
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto b = static_cast<unsigned char>(out[i]);
        // ESC is below 0x20, so no escape sequence gets through. The bell is let through besides
        // BS and CR. Bytes from 0x20 up, UTF-8 lead and continuation bytes among them, are left to
        // shown_safely.
        if (b < 0x20 && b != '\b' && b != '\r' && b != '\a')
            return testing::AssertionFailure() << "byte " << int(b) << " at " << i;
    }
    return shown_safely(out);
}

// Counts screen columns, not bytes or characters: a wide character adds its glyph's full width and
// a combining mark adds nothing.
int columns(std::string_view text) {
    int cols = 0;
    for (std::string_view ch : chars_of(text)) cols += glyph(ch).width;
    return cols;
}

// The start of a text as a row of `cols` columns shows it.
std::string cut(std::string_view text, int cols) {
    std::string shown;
    int col = 0;
    for (std::string_view ch : chars_of(text)) {
        const Glyph g = glyph(ch);
        // Stops at the first character that does not fit, even if a narrower one after it would: a
        // two-column character between "a" and "b", cut to 2 columns, gives just "a". A zero-width
        // character after a full row still passes and stays with its base.
        if (col + g.width > cols) break;
        shown += g.shown;
        col += g.width;
    }
    return shown;
}

// The prompt as the terminal wrapped it: its rows.
std::vector<std::string> prompt_rows(std::string_view prompt, int cols) {
    // Starting with one row keeps back() valid and gives an empty prompt a single empty row.
    std::vector<std::string> rows(1);
    int col = 0;
    for (std::string_view ch : chars_of(prompt)) {
        const Glyph g = glyph(ch);
        // A row is opened only when a character needs it, so a prompt exactly as wide as the
        // terminal stays one full row with no empty one after it. A wide character that meets the
        // last column moves down whole, and zero-width characters never wrap.
        if (g.width > 0 && col + g.width > cols) {
            rows.emplace_back();
            col = 0;
        }
        rows.back() += g.shown;
        col += g.width;
    }
    return rows;
}

// Models what the terminal should show and compares it with the emulated screen. Where the editor
// is free to choose, as in how far the line is scrolled, the model reads the choice off the screen
// and then checks that everything else agrees with it.
class PlainOnScreen final : public EditorDriver {
public:
    explicit PlainOnScreen(const ScreenCase& c)
        : EditorDriver(c, Rendering::plain), lead_row_cols_(c.cols), prompt_rows_(prompt_rows(c.prompt, c.cols)) {
        lead_ = prompt_rows_.back();
        const int lead_cols = columns(lead_);
        // Beside the prompt the line needs two columns for a wide character and the last column
        // kept free. On 20 columns a lead of 17 leaves exactly that (17 + 3 = 20), while 18 sends
        // the line to the next row. An empty lead never does, as moving down would gain nothing.
        own_row_ = lead_cols > 0 && lead_cols + 3 > cols_;
    }

private:
    void resized() override {
        // The width only shrinks here: what a narrower terminal cut from the prompt's row does not
        // come back when it widens. own_row_ is likewise set and never cleared, so widening again
        // does not cancel the move.
        lead_row_cols_ = std::min(lead_row_cols_, cols_);
        if (!own_row_ && columns(lead_) + 3 > cols_) own_row_ = true;
    }
    void check_output(const std::string& out) override {
        EXPECT_TRUE(plain_bytes(out, done_)) << "output " << testing::PrintToString(out);
    }
    void shown() override {
        // This must run before check(), as line_row(), room() and window() all depend on
        // on_own_row_. The move waits for the first text or for an interrupt, whose ^C needs the
        // new row too; Enter on an empty line leaves everything on the prompt's row. The line does
        // not go back up if it is emptied later.
        if (own_row_ && !on_own_row_ && (!editor_.line().empty() || interrupted_)) {
            on_own_row_ = true;
            lead_row_cols_ = cols_;  // the prompt's part drawn again before the line moved down
        }
        check();
    }

    // The columns a window can use: the row less the prompt's part and less the last column, which
    // must stay unwritten.
    int room() const { return cols_ - 1 - lead_cols(); }
    int lead_cols() const { return on_own_row_ ? 0 : columns(lead_); }
    // Becomes negative once the prompt's first row has scrolled off the top; expected_row() relies
    // on that to keep counting rows correctly.
    int first_prompt_row() const { return case_.lines_above - screen_.scrolled(); }
    int line_row() const {
        return first_prompt_row() + static_cast<int>(prompt_rows_.size()) - 1 + (on_own_row_ ? 1 : 0);
    }

    // The line's row as a window at line column `offset` shows it.
    std::string window(int offset, bool with_caret_c) const {
        // Offset must not exceed the line's width when ^C is asked for, or the padding count below
        // would turn negative and convert to a huge size. With ^C the window must also reach the
        // end of the line.
        std::string row = on_own_row_ ? "" : cut(lead_, lead_row_cols_);
        const std::string_view line = editor_.line();
        int x = 0;
        int at = 0;  // window columns written
        // Zero-width characters that start the line join the lead (a terminal drops them when
        // there is none).
        bool base_shown = offset == 0 && !row.empty();
        // Here x is the character's column in the whole line and runs on past both edges of the
        // window.
        for (std::string_view ch : chars_of(line)) {
            const Glyph g = glyph(ch);
            if (g.width == 0) {
                if (base_shown) row += g.shown;
                continue;
            }
            // A character counts only if it lies wholly inside the window. The flag also decides
            // the fate of the zero-width characters after it: they are drawn with their base or
            // left out with it.
            base_shown = x >= offset && x + g.width <= offset + room();
            if (base_shown) {
                // Fills the gap left by a wide character that the left edge cuts. With offset 1, a
                // two-column character at column 0 is skipped, and the "a" at column 2 gets 2 - 1
                // - 0 = 1 space before it.
                row.append(static_cast<std::size_t>(x - offset - at), ' ');
                row += g.shown;
                at = x - offset + g.width;
            }
            x += g.width;
        }
        // After the loop x is the width of the whole line, so ^C lands right behind its last
        // character.
        if (with_caret_c) {
            row.append(static_cast<std::size_t>(x - offset - at), ' ');
            row += "^C";
        }
        return rtrim(row);
    }

    // The line's row is tested first because it is also the prompt's last row until the line moves
    // down. The prompt's earlier rows and the text above are cut to narrowest_, while the prompt's
    // last row has its own width, since it may be drawn again.
    std::string expected_row(int r, int offset) const {
        const int rel = r - first_prompt_row();
        const int prompt_last = static_cast<int>(prompt_rows_.size()) - 1;
        if (r == line_row()) return window(offset, interrupted_);
        if (rel >= 0 && rel <= prompt_last)
            return rtrim(
                cut(prompt_rows_[static_cast<std::size_t>(rel)], rel == prompt_last ? lead_row_cols_ : narrowest_));
        if (rel < 0 && case_.lines_above + rel >= 0)
            return above(case_.lines_above + rel).substr(0, static_cast<std::size_t>(narrowest_));
        // Rows below the line must be blank, which catches leftovers of earlier drawing.
        return "";
    }

    // Both screens are joined into one string each, so a failure prints all rows together instead
    // of one at a time.
    void expect_screen(int offset) const {
        std::string want, got;
        for (int r = 0; r < case_.rows; ++r) {
            want += expected_row(r, offset) + "\n";
            got += screen_.row_text(r) + "\n";
        }
        EXPECT_EQ(got, want) << "window at line column " << offset;
    }

    // The index is a byte position and must be a character boundary.
    int cols_before(std::size_t index) const { return columns(editor_.line().substr(0, index)); }

    void check() const {
        const int total = cols_before(editor_.line().size());
        if (done_) {
            // The row shows the end of the line (and ^C after it); the cursor is on the next row.
            EXPECT_EQ(screen_.cursor(), (ScreenPos{line_row() + 1, 0}));
            // With the cursor gone to the next row, nothing tells the offset, so each one that
            // shows the end of the line is tried. For a total of 100, room 30 and ^C, these are 72
            // to 100. If everything fits, offset 0 alone is accepted.
            const int need = interrupted_ ? 2 : 1;
            for (int offset = 0; offset <= total; ++offset) {
                if (total + need > offset + room() || (offset > 0 && total + need <= room())) continue;
                if (screen_.row_text(line_row()) == window(offset, interrupted_)) return expect_screen(offset);
            }
            ADD_FAILURE() << "the row shows no window with the end of the line: \"" << screen_.row_text(line_row())
                          << "\"";
            return;
        }
        if (own_row_ && !on_own_row_) return expect_screen(0);  // the empty line waits to move down
        const ScreenPos cursor = screen_.cursor();
        ASSERT_EQ(cursor.row, line_row()) << "the cursor stays on the line's row";
        const int c = cols_before(editor_.cursor());
        // The cursor's place gives the window's start: at line column 50, shown 20 columns after
        // the lead, the window starts at 30. A wrong cursor column thus shows up as a mismatch of
        // the whole row.
        const int offset = c - (cursor.col - lead_cols());
        ASSERT_GE(offset, 0) << "cursor at column " << cursor.col;
        const std::size_t next = editor_.cursor() < editor_.line().size()
                                     ? editor_.cursor() + chars_of(editor_.line().substr(editor_.cursor()))[0].size()
                                     : editor_.line().size();
        // At the end of the line, or on a zero-width character, the cursor still needs one column;
        // on a wide character it needs two.
        const int under = std::max(1, cols_before(next) - c);
        EXPECT_LE(c + under, offset + room()) << "the character under the cursor shows whole";
        // The extra column is for the cursor after the last character. A line exactly as wide as
        // the room does not count as fitting, so no offset is demanded for it.
        if (total + 1 <= room()) {
            EXPECT_EQ(offset, 0) << "a line that fits is shown whole";
        }
        expect_screen(offset);
    }

    int lead_row_cols_;  // the prompt's last row is cut to this width
    // Wrapped at the starting width and not wrapped again on a resize; later widths only cut these
    // rows.
    std::vector<std::string> prompt_rows_;
    std::string lead_;         // the prompt's part on its last row
    bool own_row_ = false;     // the lead leaves too little room: the line takes the next row
    bool on_own_row_ = false;  // ... and has gone there
};

class LineEditorPlain : public testing::TestWithParam<ScreenCase> {};

// The body asserts nothing itself: the checks are in the overrides of PlainOnScreen, which the
// driver calls as it runs the steps.
TEST_P(LineEditorPlain, KeepsPromptAndLineOnTheirRow) {
    PlainOnScreen session(GetParam());
    session.run();
}

ScreenCase at80(const char* name, Steps steps) { return ScreenCase{name, 80, 12, 2, kPrompt, std::move(steps)}; }
ScreenCase at40(const char* name, Steps steps) { return ScreenCase{name, 40, 12, 2, kPrompt, std::move(steps)}; }

// Lines longer than the row make the window scroll. Wide characters are mixed with narrow ones so
// that window edges can fall inside a character, and marks at the start of the line are tried both
// with and without a prompt before them.
INSTANTIATE_TEST_SUITE_P(
    Keys, LineEditorPlain,
    testing::Values(
        at80("short_line_like_a_typewriter",
             seq({type("hello world"), press(Kind::home), press(Kind::right, 3), type("X"), press(Kind::delete_forward),
                  press(Kind::insert), type("YZ"), press(Kind::backspace), press(Kind::word_right),
                  press(Kind::rub_out_word), press(Kind::kill_to_start), press(Kind::end), press(Kind::enter)})),
        at80("long_line_scrolls_within_the_row",
             seq({type(cycle(200)), press(Kind::home), press(Kind::end), press(Kind::left, 100), press(Kind::insert),
                  type("abc"), press(Kind::delete_forward, 5), press(Kind::left, 60), press(Kind::kill_to_end),
                  press(Kind::home), press(Kind::right, 70), press(Kind::backspace, 20), press(Kind::clear),
                  type("again"), press(Kind::enter)})),
        at80("the_full_254", seq({type(cycle(260)), press(Kind::home), type("X"), press(Kind::enter)})),
        at40("wide_characters_at_the_window_edges",
             seq({type(repeat(kZhong + "a", 30)), press(Kind::home), press(Kind::right, 5), press(Kind::end),
                  press(Kind::left, 7), type(kRi), press(Kind::insert), type(kBen + "x"), press(Kind::home),
                  press(Kind::word_right, 3), press(Kind::enter)})),
        at40("emoji_and_control_characters",
             seq({type(repeat(kRocket + "\x01", 20)), press(Kind::home), type("a"), press(Kind::end), type(kCheck),
                  press(Kind::left, 15), press(Kind::delete_forward), press(Kind::enter)})),
        at40("combining_marks_and_stray_bytes",
             seq({type("e" + kAcute + "x" + kZwsp), key("\xE9"), type(kNel + "abc"), press(Kind::home),
                  press(Kind::right), type(kAcute), press(Kind::delete_forward), type("o"), press(Kind::end),
                  press(Kind::backspace, 2), press(Kind::enter)})),
        at40("combining_mark_starting_the_line",
             seq({type(kAcute + "ab"), press(Kind::home), press(Kind::delete_forward), press(Kind::insert),
                  type(kAcute), press(Kind::end), press(Kind::enter)})),
        at40("line_that_fits_again_with_the_cursor_on_a_wide_character",
             seq({type("aaaaaaaaaa " + cycle(21) + " zzz" + kZhong), press(Kind::left), press(Kind::rub_out_word),
                  press(Kind::enter)})),
        ScreenCase{"mark_with_no_cell_before_it", 40, 12, 2, "",
                   seq({type(kAcute + "a"), press(Kind::home), press(Kind::delete_forward), type(kAcute),
                        press(Kind::end), type(kAcute), press(Kind::enter)})},
        at40("interrupt_in_a_scrolled_line", seq({type(cycle(100)), press(Kind::home), press(Kind::interrupt)})),
        at40("interrupt_at_the_end_of_a_long_line", seq({type(cycle(37)), press(Kind::interrupt)})),
        at40("enter_on_an_empty_line", press(Kind::enter)),
        ScreenCase{"history_of_long_entries",
                   40,
                   12,
                   2,
                   kPrompt,
                   seq({type("draft"), press(Kind::up), press(Kind::up), press(Kind::backspace), press(Kind::up),
                        press(Kind::down, 3), press(Kind::enter)}),
                   {cycle(120), "short"}}),
    CaseName());

// The prompts of 17 and 18 columns lie on either side of the limit for own_row_. In the last case
// 3 of the 4 rows are taken above the prompt, so it starts on the bottom row and going further
// down scrolls the screen.
INSTANTIATE_TEST_SUITE_P(
    Prompts, LineEditorPlain,
    testing::Values(
        ScreenCase{"prompt_filling_the_row", 20, 12, 2, kFullPrompt,
                   seq({type(cycle(30)), press(Kind::home), press(Kind::delete_forward), press(Kind::enter)})},
        ScreenCase{"prompt_filling_the_row_then_interrupt", 20, 12, 2, kFullPrompt, press(Kind::interrupt)},
        ScreenCase{
            "prompt_wider_than_the_row", 12, 12, 2, kFullPrompt,
            seq({type(cycle(10)), press(Kind::home), press(Kind::right, 2), press(Kind::end), press(Kind::enter)})},
        ScreenCase{
            "prompt_leaving_two_columns", 20, 12, 2, "Seventeen chars >",
            seq({type("abc" + kZhong), press(Kind::home), press(Kind::right), press(Kind::left), press(Kind::enter)})},
        ScreenCase{"prompt_leaving_one_column", 20, 12, 2, "Eighteen chars  > ",
                   seq({type("abc" + kZhong + cycle(30)), press(Kind::home), press(Kind::end), press(Kind::enter)})},
        ScreenCase{"at_the_bottom", 30, 4, 3, kFullPrompt + "  ",
                   seq({type(cycle(40)), press(Kind::home), press(Kind::enter)})}),
    CaseName());

// The last case shows why the narrowest width is remembered: its 18-column prompt is cut at 16 and
// stays cut when the width returns to 40. The first typed character then moves the line down, and
// the prompt's row is expected whole again.
INSTANTIATE_TEST_SUITE_P(
    Resizing, LineEditorPlain,
    testing::Values(at80("narrower_and_wider",
                         seq({type(cycle(70)), press(Kind::left, 10), resize(40), type("X"), press(Kind::home),
                              resize(100), press(Kind::end), resize(30), press(Kind::backspace), press(Kind::enter)})),
                    at80("narrower_with_wide_characters", seq({type(repeat(kZhong + "b", 25)), resize(41),
                                                               press(Kind::left, 3), resize(39), press(Kind::enter)})),
                    ScreenCase{"narrower_than_the_prompt_leaves_room", 30, 12, 2, kFullPrompt,
                               seq({type("abcdef"), press(Kind::left, 2), resize(22), type("X"), resize(60),
                                    press(Kind::end), press(Kind::enter)})},
                    ScreenCase{"narrower_than_the_prompt_leaves_room_on_an_empty_line", 30, 12, 2, kFullPrompt,
                               seq({resize(22), type("abc"), press(Kind::enter)})},
                    ScreenCase{"narrower_than_the_prompt", 30, 12, 2, kFullPrompt,
                               seq({type("abc"), resize(14), type("d"), resize(30), press(Kind::enter)})},
                    ScreenCase{"narrower_than_the_prompt_then_wider_on_an_empty_line", 40, 12, 2, "Eighteen chars  > ",
                               seq({resize(16), resize(40), type(" x"), press(Kind::enter)})}),
    CaseName());

TEST(LineEditorPlainRepaint, DrawsPromptAndWindowAfreshOnTheCursorsRow) {
    VtermScreen screen(6, 40);
    LineEditor editor(kPrompt, 40, {Rendering::plain, nullptr});
    // The test puts the prompt on the screen itself, ahead of what the steps write.
    std::string out = kPrompt;
    for (const Step& s : seq({type(cycle(100)), press(Kind::left, 50)})) apply(editor, s, out);
    screen.feed(out);
    const std::string row_before = screen.row_text(0);
    const ScreenPos cursor_before = screen.cursor();
    // Stands for a shell taking over the terminal while the editor is stopped. From row 0 these
    // lines leave the cursor at the start of row 3, where the prompt and line are expected to
    // reappear.
    screen.feed("\r\n[1]+  Stopped\r\n$ fg\r\n");
    // Drops the bytes already fed, so only the repaint's own output is judged and replayed.
    out.clear();
    editor.repaint(out);
    EXPECT_TRUE(plain_bytes(out, false));
    screen.feed(out);
    EXPECT_EQ(screen.row_text(3), row_before);
    // The column must match as well as the text: repaint has to keep the same window and bring the
    // cursor back to its place in it.
    EXPECT_EQ(screen.cursor(), (ScreenPos{3, cursor_before.col}));
}

}  // namespace
}  // namespace editor::editor_test
