// The line editor: keys in, the typed line out, and a terminal screen that shows it right.
//
// The screen tests feed everything the editor writes into libvterm, a real terminal emulator,
// and compare the emulator's screen and cursor with where prompt and line must stand: laid out
// from the prompt's first cell, wrapping at the right edge, a two-column character (or a control
// character drawn as ^X) never split across rows, a zero-width character in the cell before it.
#include "editor/line_editor.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "editor_driver.hpp"
#include "editor_steps.hpp"
#include "support/vterm_screen.hpp"

namespace editor::editor_test {
namespace {

using namespace std::string_literals;
using support::ScreenPos;
using support::VtermScreen;

// ---------------------------------------------------------------------------------------------
// Keys in, line and cursor out.

struct EditCase {
    const char* name;
    // Fed in order to one editor; only the state after the last step is compared with the fields
    // below. An empty list is allowed and leaves the editor as it was constructed.
    Steps steps;
    std::string line;
    // A byte offset into the line, not a count of characters or columns: after an "a", a
    // three-byte kZhong and a two-byte kEAcute it is 1 + 3 + 2 = 6, although only three characters
    // stand before the cursor.
    std::size_t cursor;
    // What feed() must return for the last key. Cases that end with Enter or Ctrl+C have to name
    // their result; the default fits those that stop in the middle of editing, and the one without
    // steps.
    LineEditor::Step last = LineEditor::Step::editing;
    std::vector<std::string> history = {};  // oldest first
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter, so it
// has to stay in the namespace of EditCase. Without it a failure would show the struct as a dump
// of raw bytes instead of the case's name.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

// Needs no state of its own: each case builds a fresh editor in the test body, so neither the line
// nor the insert mode of one case can reach the next.
class LineEditorKeys : public testing::TestWithParam<EditCase> {};

// Besides the final line, cursor and result, two rules about output are checked after every key,
// so that every case in the table also tests what ignored and refused keys write. The remaining
// output is left to the byte and screen tests further down.
TEST_P(LineEditorKeys, GiveLineAndCursor) {
    const EditCase& c = GetParam();
    // Declared before the editor, which is given its address: locals are destroyed in reverse
    // order, so the history outlives its user.
    const History history = history_of(c.history);
    LineEditor editor(kPrompt, 80, {Rendering::ansi, &history});
    // Stands in for a result when the case has no steps and feed() is never called.
    LineEditor::Step last = LineEditor::Step::editing;
    for (const Step& step : c.steps) {
        SCOPED_TRACE(describe(step));
        // Copied before the key is fed, since the comparison after feed() needs the old text and
        // not a view of a line that has changed meanwhile.
        const std::string before(editor.line());
        const std::size_t cursor_before = editor.cursor();
        // A new string for each step, so that the checks below see the bytes of this key alone.
        std::string out;
        last = editor.feed(step.key, out);
        // Both parts are needed. Typing "a" over an "a" leaves the text equal but moves the cursor
        // from 0 to 1, so it counts as accepted; a refused character leaves text and cursor alone,
        // and that is how the test recognises a refusal without knowing the limit.
        const bool unchanged = editor.line() == before && editor.cursor() == cursor_before;
        if (step.key.kind == Kind::ignored) {
            EXPECT_EQ(out, "") << "an ignored key shows nothing";
        }
        // The comparison is exact: a refusal writes one bell and nothing else, so it must not
        // redraw or move anything either.
        if (step.key.kind == Kind::character && unchanged) {
            EXPECT_EQ(out, "\a") << "a refused character rings the bell";
        }
    }
    EXPECT_EQ(editor.line(), c.line);
    EXPECT_EQ(editor.cursor(), c.cursor);
    EXPECT_EQ(last, c.last);
}

// Up must give "second" first and "first" next, with the cursor at the end of the entry; hence the
// cursors 6 and 5 in the history cases.
const std::vector<std::string> kHistory = {"first", "second"};

// Typing starts in overtype: inside the line it replaces a character, at the end it appends. Limit
// cases count bytes after the edit: in a full line of 254, kEAcute over a one-byte letter would
// give 254 - 1 + 2 = 255 and is refused, while "X" keeps 254 and goes in. A refusal doesn't stop
// later keys: 253 bytes refuse a two-byte character, then take "z". The stray-byte cases pick
// bytes that together form valid UTF-8, such as C3 A9, so an editor that split its line anew after
// each key would join them and fail.
INSTANTIATE_TEST_SUITE_P(
    Editing, LineEditorKeys,
    testing::Values(
        EditCase{"typing", type("abc"), "abc", 3}, EditCase{"nothing_typed", {}, "", 0},
        EditCase{"backspace_at_end", seq({type("abc"), press(Kind::backspace)}), "ab", 2},
        EditCase{"backspace_on_empty_line", press(Kind::backspace, 3), "", 0},
        EditCase{"backspace_inside_removes_the_character_before",
                 seq({type("abc"), press(Kind::left), press(Kind::backspace)}), "ac", 1},
        EditCase{"backspace_at_the_start_does_nothing", seq({type("abc"), press(Kind::home), press(Kind::backspace)}),
                 "abc", 0},
        EditCase{"backspace_all_then_type", seq({type("ab"), press(Kind::backspace, 5), type("c")}), "c", 1},
        EditCase{"delete_under_the_cursor", seq({type("abc"), press(Kind::home), press(Kind::delete_forward)}), "bc",
                 0},
        EditCase{"delete_inside", seq({type("abcd"), press(Kind::left, 2), press(Kind::delete_forward, 2)}), "ab", 2},
        EditCase{"delete_at_end_does_nothing", seq({type("abc"), press(Kind::delete_forward)}), "abc", 3},
        EditCase{"delete_on_empty_line_does_nothing", press(Kind::delete_forward, 2), "", 0},
        EditCase{"clear_at_end", seq({type("abc"), press(Kind::clear)}), "", 0},
        EditCase{"clear_inside_then_type", seq({type("abc"), press(Kind::home), press(Kind::clear), type("d")}), "d",
                 1},
        EditCase{"left_and_home", seq({type("abc"), press(Kind::left)}), "abc", 2},
        EditCase{"left_stops_at_start", seq({type("ab"), press(Kind::left, 5)}), "ab", 0},
        EditCase{"right_stops_at_end", seq({type("abc"), press(Kind::home), press(Kind::right, 9)}), "abc", 3},
        EditCase{"home_then_end", seq({type("abc"), press(Kind::home), press(Kind::end)}), "abc", 3},
        EditCase{"keys_on_empty_line",
                 seq({press(Kind::left), press(Kind::right), press(Kind::home), press(Kind::end), press(Kind::clear),
                      press(Kind::delete_forward), press(Kind::kill_to_start), press(Kind::kill_to_end),
                      press(Kind::rub_out_word), press(Kind::word_left), press(Kind::word_right), press(Kind::up),
                      press(Kind::down)}),
                 "", 0},
        EditCase{"overwrite_inside", seq({type("abc"), press(Kind::left, 2), type("X")}), "aXc", 2},
        EditCase{"overwrite_runs_on_past_the_end", seq({type("abc"), press(Kind::home), type("WXYZ")}), "WXYZ", 4},
        EditCase{"ignored_keys", seq({type("ab"), press(Kind::ignored), press(Kind::left), press(Kind::ignored)}), "ab",
                 1},
        EditCase{"tab_and_control_characters", type("a\tb\x01"), "a\tb\x01", 4},
        EditCase{"enter_ends_with_cursor_inside", seq({type("abc"), press(Kind::left, 2), press(Kind::enter)}), "abc",
                 1, LineEditor::Step::done},
        EditCase{"interrupt", seq({type("ab"), press(Kind::interrupt)}), "ab", 2, LineEditor::Step::interrupted},
        // Insert mode.
        EditCase{"insert_puts_characters_in", seq({type("abc"), press(Kind::home), press(Kind::insert), type("XY")}),
                 "XYabc", 2},
        EditCase{"insert_toggles_back_to_overtype",
                 seq({type("abc"), press(Kind::home), press(Kind::insert), type("X"), press(Kind::insert), type("Y")}),
                 "XYbc", 2},
        EditCase{"insert_at_the_end_appends", seq({press(Kind::insert), type("ab"), press(Kind::left), type("c")}),
                 "acb", 2},
        EditCase{"insert_wide_before_narrow",
                 seq({type("ab"), press(Kind::left), press(Kind::insert), type(kZhong + kEAcute)}),
                 "a"s + kZhong + kEAcute + "b", 6},
        // Kill and word keys.
        EditCase{"kill_to_start", seq({type("abc def"), press(Kind::left, 3), press(Kind::kill_to_start)}), "def", 0},
        EditCase{"kill_to_end", seq({type("abc def"), press(Kind::left, 3), press(Kind::kill_to_end)}), "abc ", 4},
        EditCase{"kill_at_the_edges_does_nothing",
                 seq({type("abc"), press(Kind::kill_to_end), press(Kind::home), press(Kind::kill_to_start)}), "abc", 0},
        EditCase{"rubout_word_skips_blanks_first", seq({type("one two \t "), press(Kind::rub_out_word)}), "one ", 4},
        EditCase{"rubout_word_inside_a_word", seq({type("one two"), press(Kind::left), press(Kind::rub_out_word)}),
                 "one o", 4},
        EditCase{"rubout_word_takes_punctuation_with_it", seq({type("x a.b-c"), press(Kind::rub_out_word)}), "x ", 2},
        EditCase{"rubout_word_twice", seq({type("one two"), press(Kind::rub_out_word, 2)}), "", 0},
        EditCase{"word_left", seq({type("one, two"), press(Kind::word_left)}), "one, two", 5},
        EditCase{"word_left_twice", seq({type("one, two"), press(Kind::word_left, 2)}), "one, two", 0},
        EditCase{"word_right", seq({type("one, two"), press(Kind::home), press(Kind::word_right)}), "one, two", 3},
        EditCase{"word_right_twice", seq({type("one, two"), press(Kind::home), press(Kind::word_right, 2)}), "one, two",
                 8},
        EditCase{"word_motions_over_letters_of_other_scripts",
                 seq({type("\xC3\xA7"
                           "a va"),
                      press(Kind::word_left), press(Kind::word_left), press(Kind::word_right)}),
                 "\xC3\xA7"
                 "a va",
                 3},
        EditCase{"word_right_over_wide_letters",
                 seq({type(kZhong + kRi + " x"), press(Kind::home), press(Kind::word_right)}), kZhong + kRi + " x", 6},
        EditCase{"word_ends_at_a_sign", seq({type("5" + kEuro + " x"), press(Kind::home), press(Kind::word_right)}),
                 "5" + kEuro + " x", 1},
        // History: newest first, the line being edited kept.
        EditCase{"up_without_history", seq({type("ab"), press(Kind::up), press(Kind::down)}), "ab", 2},
        EditCase{"up_recalls_the_newest", press(Kind::up), "second", 6, LineEditor::Step::editing, kHistory},
        EditCase{"up_twice", press(Kind::up, 2), "first", 5, LineEditor::Step::editing, kHistory},
        EditCase{"up_past_the_oldest_stays", press(Kind::up, 5), "first", 5, LineEditor::Step::editing, kHistory},
        EditCase{"down_back_to_the_edited_line",
                 seq({type("draft"), press(Kind::left, 2), press(Kind::up, 2), press(Kind::down, 2)}), "draft", 5,
                 LineEditor::Step::editing, kHistory},
        EditCase{"down_past_the_newest_stays", seq({type("dr"), press(Kind::up), press(Kind::down, 3)}), "dr", 2,
                 LineEditor::Step::editing, kHistory},
        EditCase{"down_before_up_does_nothing", seq({type("dr"), press(Kind::left), press(Kind::down)}), "dr", 1,
                 LineEditor::Step::editing, kHistory},
        EditCase{"an_entry_edited_and_given",
                 seq({press(Kind::up), press(Kind::backspace), type("X"), press(Kind::enter)}), "seconX", 6,
                 LineEditor::Step::done, kHistory},
        EditCase{"changes_to_an_entry_dropped_when_walking_on",
                 seq({press(Kind::up), press(Kind::backspace), press(Kind::up), press(Kind::down)}), "second", 6,
                 LineEditor::Step::editing, kHistory},
        EditCase{"up_then_clear_and_type", seq({press(Kind::up), press(Kind::clear), type("new")}), "new", 3,
                 LineEditor::Step::editing, kHistory},
        // Whole characters: moves, deletions and overwrites never split one.
        EditCase{"left_right_over_multibyte", seq({type("a"s + kEAcute + "b"), press(Kind::left, 2)}),
                 "a"s + kEAcute + "b", 1},
        EditCase{"right_over_multibyte", seq({type("a"s + kEAcute + "b"), press(Kind::home), press(Kind::right, 2)}),
                 "a"s + kEAcute + "b", 3},
        EditCase{"left_over_four_bytes", seq({type(kGothic + kGothic), press(Kind::left)}), kGothic + kGothic, 4},
        EditCase{"backspace_three_bytes", seq({type("a"s + kEuro), press(Kind::backspace)}), "a", 1},
        EditCase{"backspace_four_bytes", seq({type(kGothic), press(Kind::backspace)}), "", 0},
        EditCase{"backspace_wide", seq({type(kZhong + kZhong), press(Kind::backspace)}), kZhong, 3},
        EditCase{"backspace_inside_three_bytes",
                 seq({type("a"s + kEuro + "b"), press(Kind::left), press(Kind::backspace)}), "ab", 1},
        EditCase{"delete_four_bytes", seq({type(kGothic + "x"), press(Kind::home), press(Kind::delete_forward)}), "x",
                 0},
        EditCase{"overwrite_one_byte_by_two", seq({type("abc"), press(Kind::home), type(kEAcute)}), kEAcute + "bc", 2},
        EditCase{"overwrite_three_bytes_by_one", seq({type("a"s + kEuro + "b"), press(Kind::left, 2), type("x")}),
                 "axb", 2},
        EditCase{"overwrite_two_bytes_by_four", seq({type(kEAcute + kEuro + "b"), press(Kind::home), type(kGothic)}),
                 kGothic + kEuro + "b", 4},
        EditCase{"overwrite_wide_by_narrow", seq({type(kZhong + kRi), press(Kind::home), type("x")}), "x"s + kRi, 1},
        // Zero-width characters go with the character before them.
        EditCase{"combining_mark_typed_in_overtype_goes_in",
                 seq({type("abc"), press(Kind::home), press(Kind::right), type(kAcute)}), "a"s + kAcute + "bc", 3},
        EditCase{"right_steps_over_a_mark", seq({type("e"s + kAcute + "x"), press(Kind::home), press(Kind::right)}),
                 "e"s + kAcute + "x", 3},
        EditCase{"left_steps_over_a_mark", seq({type("e"s + kAcute + "x"), press(Kind::left, 2)}), "e"s + kAcute + "x",
                 0},
        EditCase{"overwrite_takes_the_marks", seq({type("e"s + kAcute + kZwsp + "x"), press(Kind::home), type("o")}),
                 "ox", 1},
        EditCase{"delete_takes_the_marks",
                 seq({type("e"s + kAcute + "x"), press(Kind::home), press(Kind::delete_forward)}), "x", 0},
        EditCase{"backspace_takes_only_the_mark", seq({type("e"s + kAcute), press(Kind::backspace)}), "e", 1},
        EditCase{"mark_at_the_start_is_a_character_of_its_own",
                 seq({type(kAcute + "b"), press(Kind::home), press(Kind::right)}), kAcute + "b", 2},
        // A stray byte stays a character of its own, whatever is typed next to it.
        EditCase{"stray_bytes_typed_apart_stay_apart", seq({key("\xC3"), key("\xA9"), press(Kind::left)}), "\xC3\xA9",
                 1},
        EditCase{"stray_byte_overtyped_next_to_a_stray_byte",
                 seq({type("a\xB2"), press(Kind::home), key("\xDA"), key("x")}),
                 "\xDA"
                 "x",
                 2},
        EditCase{"stray_byte_inserted_before_a_stray_byte",
                 seq({type("\xB2"), press(Kind::home), press(Kind::insert), key("\xDA"), press(Kind::right),
                      press(Kind::left, 2), press(Kind::delete_forward)}),
                 "\xB2", 0},
        EditCase{"stray_byte_then_backspace",
                 seq({key("\xE9"), type("abc"), press(Kind::home), press(Kind::delete_forward)}), "abc", 0},
        EditCase{"a_key_of_two_characters_is_two", key("ab"), "ab", 2},
        // The 254-byte limit: at it exactly, and refused beyond it with the bell.
        EditCase{"limit_reached", type(cycle(254)), cycle(254), 254},
        EditCase{"limit_refuses_more", type(cycle(260)), cycle(254), 254},
        EditCase{"limit_two_byte_char_fits_exactly", type(cycle(252) + kEAcute), cycle(252) + kEAcute, 254},
        EditCase{"limit_two_byte_char_refused", type(cycle(253) + kEAcute + "z"), cycle(253) + "z", 254},
        EditCase{"limit_three_byte_char_refused", type(cycle(252) + kEuro + kEAcute), cycle(252) + kEAcute, 254},
        EditCase{"limit_four_byte_char_refused", type(cycle(251) + kGothic + kEuro), cycle(251) + kEuro, 254},
        EditCase{"limit_four_byte_char_fits_exactly", type(cycle(250) + kGothic), cycle(250) + kGothic, 254},
        EditCase{"limit_wide_refused", type(repeat(kZhong, 84) + "a"s + kZhong + "b"), repeat(kZhong, 84) + "ab", 254},
        EditCase{"limit_overwrite_refused", seq({type(cycle(254)), press(Kind::home), type(kEAcute)}), cycle(254), 0},
        EditCase{"limit_overwrite_refused_then_same_size_accepted",
                 seq({type(cycle(254)), press(Kind::home), type(kEAcute + "X")}), "X"s + cycle(253, 1), 1},
        EditCase{"limit_overwrite_fits_exactly", seq({type(cycle(253)), press(Kind::home), type(kEAcute)}),
                 kEAcute + cycle(252, 1), 2},
        EditCase{"limit_overwrite_three_by_four_refused",
                 seq({type(kEuro + cycle(251)), press(Kind::home), type(kGothic)}), kEuro + cycle(251), 0},
        EditCase{"limit_after_backspace_room_again",
                 seq({type(cycle(254)), press(Kind::backspace), type(kEAcute + "x")}), cycle(253) + "x", 254},
        EditCase{"limit_insert_refused", seq({type(cycle(254)), press(Kind::home), press(Kind::insert), type("x")}),
                 cycle(254), 0},
        EditCase{"limit_insert_fits_exactly",
                 seq({type(cycle(252)), press(Kind::home), press(Kind::insert), type(kEAcute + "x")}),
                 kEAcute + cycle(252), 2},
        EditCase{"limit_mark_refused_like_any_character", type(cycle(253) + kAcute), cycle(253), 253}),
    CaseName());

// The mode is seen in two ways that must agree: insert_mode() and the cursor-shape sequence
// written when it changes. The loop covers both keys that end an answer, since either one has to
// hand the terminal back with its usual cursor.
TEST(LineEditorModes, InsertModeShowsAsTheCursorShapeUntilTheAnswerEnds) {
    for (const Kind end : {Kind::enter, Kind::interrupt}) {
        // Built without options, and the escape sequences expected below show that this gives the
        // ANSI rendering.
        LineEditor editor(kPrompt, 80);
        std::string out;
        EXPECT_FALSE(editor.insert_mode()) << "every answer starts in overtype";
        editor.feed(Key::named(Kind::insert), out);
        EXPECT_TRUE(editor.insert_mode());
        // ESC [ 6 q with a space before the q is the terminal sequence for a steady bar cursor;
        // the one with 0, expected further down, restores the terminal's default shape.
        EXPECT_EQ(out, "\x1b[6 q");
        // feed() appends to the string it is given, so the bytes of the Insert key are removed
        // before those of the ending key are looked at.
        out.clear();
        editor.feed(Key::named(end), out);
        EXPECT_FALSE(editor.insert_mode());
        // Only the tail is compared because the two keys write different things first: Enter a
        // line break, Ctrl+C a "^C" and a line break. The shape is reset after them.
        EXPECT_TRUE(out.ends_with("\x1b[0 q")) << out;
    }
    // The plain rendering still switches the mode, but has no sequence to show it with, so mode
    // and output are checked separately here. The null history means that there is nothing to
    // recall.
    LineEditor plain(kPrompt, 80, {Rendering::plain, nullptr});
    std::string out;
    plain.feed(Key::named(Kind::insert), out);
    EXPECT_TRUE(plain.insert_mode());
    EXPECT_EQ(out, "") << "no cursor shape on a plain terminal";
}

// ---------------------------------------------------------------------------------------------
// The bytes of the common keys: only what changes on screen.

struct BytesCase {
    const char* name;
    // They bring line, cursor and mode to the state the tested key starts from.
    Steps before;  // keys whose output is not looked at
    Steps step;    // the key whose output is
    // The exact bytes for a terminal that understands escape sequences. Any extra byte fails the
    // case, even one that would leave the same picture on the screen.
    std::string ansi;
    // The exact bytes where escape sequences aren't used. The cursor moves right by writing the
    // characters again ("a" for Right over an "a") and cells are erased by blanks followed by as
    // many backspaces.
    std::string plain;
};

// Shows the case by its name in failure messages, as for EditCase.
void PrintTo(const BytesCase& c, std::ostream* os) { *os << c.name; }

// Stateless too; each case runs twice in the test body, with a new editor for each rendering.
class LineEditorBytes : public testing::TestWithParam<BytesCase> {};

// Keys are applied in two rounds to one output string, with a clear in between, so the comparison
// sees the second round alone while the editor keeps the state the first round gave it.
TEST_P(LineEditorBytes, AreOnlyWhatChangesOnScreen) {
    const BytesCase& c = GetParam();
    // One entry that begins like the "abc" typed in the recall case: Up then has to write only
    // "def", because the first three cells already show the right characters.
    const History history = history_of({"abcdef"});
    // The same keys run through both renderings, so the two expected strings of a case describe
    // one and the same edit.
    for (const Rendering rendering : {Rendering::ansi, Rendering::plain}) {
        SCOPED_TRACE(rendering == Rendering::ansi ? "ANSI" : "plain");
        LineEditor editor(kPrompt, 80, {rendering, &history});
        std::string out;
        for (const Step& s : c.before) apply(editor, s, out);
        // Drops what the preparing keys wrote; the editor itself is not touched and goes on from
        // the cursor position it has reached.
        out.clear();
        for (const Step& s : c.step) apply(editor, s, out);
        EXPECT_EQ(out, rendering == Rendering::ansi ? c.ansi : c.plain);
    }
}

// The prompt takes 3 columns, so 76 letters leave one free cell in a row of 80. "z" fills it and
// the terminal waits with its wrap; the blank forces the wrap and the carriage return goes back to
// column 0 of the new row. Deleting "b" from "abcd" writes "cd", a blank over the old last cell,
// and three backspaces to return to the cursor. Home over 3 columns uses three backspaces, over 12
// the shorter ESC [ 12 D. Enter inside the line first moves to its end, so that the line break
// doesn't cut through the text.
INSTANTIATE_TEST_SUITE_P(
    CommonKeys, LineEditorBytes,
    testing::Values(
        BytesCase{"character_at_the_end", type("ab"), type("c"), "c", "c"},
        BytesCase{"wide_character_at_the_end", type("ab"), type(kZhong), kZhong, kZhong},
        BytesCase{"character_in_the_last_column", type(cycle(76)), type("z"), "z \r", "z"},
        BytesCase{"backspace_at_the_end", type("abc"), press(Kind::backspace), "\b \b", "\b \b"},
        BytesCase{"left", type("abc"), press(Kind::left), "\b", "\b"},
        BytesCase{"left_over_a_wide_character", type("a"s + kZhong), press(Kind::left), "\b\b", "\b\b"},
        BytesCase{"right", seq({type("abc"), press(Kind::home)}), press(Kind::right), "\x1b[C", "a"},
        BytesCase{"home", type("abc"), press(Kind::home), "\b\b\b", "\b\b\b"},
        BytesCase{"home_far", type(cycle(12)), press(Kind::home), "\x1b[12D", repeat("\b", 12)},
        BytesCase{"end", seq({type("abc"), press(Kind::home)}), press(Kind::end), "\x1b[3C", "abc"},
        BytesCase{"word_left", type("one two"), press(Kind::word_left), "\b\b\b", "\b\b\b"},
        BytesCase{"overtype_same_width", seq({type("abc"), press(Kind::home)}), type("X"), "X", "X"},
        BytesCase{"overtype_wide_by_wide", seq({type(kZhong + "b"), press(Kind::home)}), type(kRi), kRi, kRi},
        BytesCase{"overtype_narrow_by_wide", seq({type("abc"), press(Kind::home)}), type(kZhong), kZhong + "bc\b\b",
                  kZhong + "bc\b\b"},
        BytesCase{"delete_inside", seq({type("abcd"), press(Kind::home), press(Kind::right)}),
                  press(Kind::delete_forward), "cd \b\b\b", "cd \b\b\b"},
        BytesCase{"backspace_inside", seq({type("abcd"), press(Kind::left)}), press(Kind::backspace), "\bd \b\b",
                  "\bd \b\b"},
        BytesCase{"insert_inside", seq({type("abc"), press(Kind::home), press(Kind::insert)}), type("X"), "Xabc\b\b\b",
                  "Xabc\b\b\b"},
        BytesCase{"kill_to_end", seq({type("abcdef"), press(Kind::home), press(Kind::right, 2)}),
                  press(Kind::kill_to_end), "\x1b[K", "    \b\b\b\b"},
        BytesCase{"clear", type("abc"), press(Kind::clear), "\b\b\b\x1b[K", "\b\b\b   \b\b\b"},
        BytesCase{"recall_sharing_the_start", type("abc"), press(Kind::up), "def", "def"},
        BytesCase{"insert_on", type("abc"), press(Kind::insert), "\x1b[6 q", ""},
        BytesCase{"insert_off", seq({type("abc"), press(Kind::insert)}), press(Kind::insert), "\x1b[0 q", ""},
        BytesCase{"enter_at_the_end", type("ab"), press(Kind::enter), "\r\n", "\r\n"},
        BytesCase{"enter_inside", seq({type("ab"), press(Kind::home)}), press(Kind::enter), "\x1b[2C\r\n", "ab\r\n"},
        BytesCase{"enter_in_insert_mode", seq({press(Kind::insert), type("a")}), press(Kind::enter), "\r\n\x1b[0 q",
                  "\r\n"},
        BytesCase{"interrupt", type("ab"), press(Kind::interrupt), "^C\r\n", "^C\r\n"},
        BytesCase{"refused_character", type(cycle(254)), type("xy"), "\a\a", "\a\a"},
        BytesCase{"ignored_key", type("ab"), press(Kind::ignored), "", ""},
        BytesCase{"control_character", type("a"), type("\x01"), "^A", "^A"},
        BytesCase{"stray_byte", type("a"), key("\xE9"), kReplacement, kReplacement},
        BytesCase{"c1_control", type("a"), type(kNel), kReplacement, kReplacement}),
    CaseName());

// ---------------------------------------------------------------------------------------------
// The screen.

// Where prompt and line must stand, relative to the prompt's first cell.
struct Layout {
    std::vector<std::string> rows;  // trailing blanks dropped
    // Already normalised: when the text before the cursor fills a row to the edge, this is column
    // 0 of the next row and never a column past the last one.
    ScreenPos cursor;               // the cell of the character under the cursor, or the end
    // May be less than cursor.row. With 3 columns of prompt and 77 letters in a row of 80 the text
    // ends in row 0, while the cursor waits at row 1, column 0. Enter goes to the row below this
    // one, so it needs the row of the text and not that of the cursor.
    int last_row = 0;               // the last row holding anything
};

// A small model of the terminal that shares no drawing code with the editor: it places prompt and
// line from scratch, one character after the other. The editor updates the screen in small steps,
// and after each of them the result must equal this full layout. cursor is a byte offset into
// line, and cols must be at least as wide as the widest character.
Layout lay_out(std::string_view prompt, std::string_view line, std::size_t cursor, int cols) {
    Layout lay;
    // There is a first row even when prompt and line are both empty, so rows.back() is valid from
    // the start.
    lay.rows.emplace_back();
    // The next free cell. Its column may reach cols: like a terminal, the model wraps only when
    // another character needs room, not when the row becomes full.
    ScreenPos p{};
    // Stays false when no character of the line starts at the cursor, which is the case at the end
    // of the line.
    bool cursor_found = false;
    // Captures by reference, so a second call goes on at the cell where the first one stopped.
    // is_line keeps offsets in the prompt from being taken for the cursor, which counts from the
    // start of the line.
    auto place = [&](std::string_view text, bool is_line) {
        std::size_t offset = 0;
        for (std::string_view ch : chars_of(text)) {
            const Glyph g = glyph(ch);
            // The wrap comes before the character is placed. A wide one at column 79 of 80 needs
            // 79 + 2 = 81 columns, so it moves to the next row as a whole and leaves the last cell
            // blank. Zero-width characters need no cell and thus never start a row.
            if (g.width > 0 && p.col + g.width > cols) {
                p = {p.row + 1, 0};
                lay.rows.emplace_back();
            }
            // Has to follow the wrap above: the cursor on a wide character that was pushed to the
            // next row belongs there, not on the blank cell it left behind.
            if (is_line && offset == cursor) {
                // A column of cols is possible here only for a zero-width character behind a full
                // row. It is drawn in the last cell, but the cursor on it stands where the next
                // character would go, at the start of the next row.
                lay.cursor = p.col >= cols ? ScreenPos{p.row + 1, 0} : p;
                cursor_found = true;
            }
            // A zero-width character with no cell before it on its row is dropped.
            if (g.width > 0 || p.col > 0) lay.rows.back() += g.shown;
            // Set from the row the character was placed in, before the column advances, so a row
            // that is filled exactly doesn't count the empty one after it.
            lay.last_row = p.row;
            p.col += g.width;
            // Advances by bytes and not by columns, and also for a mark that was dropped from the
            // row, or later cursor positions would no longer match.
            offset += ch.size();
        }
    };
    place(prompt, false);
    place(line, true);
    // Text that ends at the right edge puts the end position on the next row. No row is added to
    // rows for it, as nothing stands there yet.
    if (p.col >= cols) p = {p.row + 1, 0};
    if (!cursor_found) lay.cursor = p;
    // A blank typed at the end of a row and an empty cell look the same, so both sides of the
    // comparison go without trailing blanks.
    for (std::string& r : lay.rows) r = rtrim(r);
    return lay;
}

// Editor and emulator side by side.
class EditorOnScreen final : public EditorDriver {
public:
    // The rendering is fixed to ANSI because the emulator interprets the escape sequences; the
    // case supplies the sizes, prompt, history and steps.
    explicit EditorOnScreen(const ScreenCase& c) : EditorDriver(c, Rendering::ansi) {}

private:
    // One entry of the log that lands_at_cursor() replays: either bytes for the terminal or a
    // change of its width, told apart by resize.
    struct Event {
        std::string out;
        // The new width in columns, or 0 for an entry that carries output.
        int resize = 0;
    };

    // Logged in its place between the outputs: bytes written before and after a resize wrap at
    // different columns, so a replay in another order would give another screen.
    void resized() override { events_.push_back({"", cols_}); }
    void check_output(const std::string& out) override { EXPECT_TRUE(shown_safely(out)); }
    // Every chunk goes to the emulator and into the log, in the same order. Bytes fed to the
    // screen without being logged would make the replay differ from what is on it.
    void show(const std::string& bytes) override {
        screen_.feed(bytes);
        events_.push_back({bytes, 0});
    }
    // Compares the screen at this point of the session and not just at its end, so a wrong picture
    // that a later key would paint over is still caught.
    void shown() override { check(); }
    // The cursor shown by the emulator can't tell whether a wrap is pending, so the session closes
    // with a real character written in the replay.
    void finished_editing() override {
        SCOPED_TRACE("after the last step, the next character lands at the cursor");
        EXPECT_TRUE(lands_at_cursor());
    }

    // The prompt starts below the lines above it and rises by one row for each row scrolled off.
    // With 5 rows and 4 lines above it starts in row 4; if the text needs one more row, the screen
    // scrolls once and the prompt is in row 3. The result is negative when the prompt itself has
    // left the screen.
    int prompt_row() const { return case_.lines_above - screen_.scrolled(); }

    // Goes through every row of the screen, not just those of the line. Rows below the layout are
    // expected blank, which catches remains of a longer line, and rows above must still hold their
    // old text, which catches a redraw that starts too high. That old text is cut to narrowest_
    // characters, since a row that has lost cells to a narrower screen doesn't get them back when
    // it widens.
    std::string expected_screen(const Layout& lay) const {
        std::string screen;
        for (int r = 0; r < case_.rows; ++r) {
            // The row counted from the prompt. Below 0 it lies among the lines above, and adding
            // lines_above gives the index of that line, which works out as r plus the rows
            // scrolled off.
            const int rel = r - prompt_row();
            std::string text;
            if (rel >= 0 && rel < static_cast<int>(lay.rows.size()))
                text = lay.rows[static_cast<std::size_t>(rel)];
            else if (rel < 0 && case_.lines_above + rel >= 0)
                text = above(case_.lines_above + rel).substr(0, static_cast<std::size_t>(narrowest_));
            // One line of text per screen row, in the same form as actual_screen(), so that a
            // mismatch is reported as a readable difference between two screens.
            screen += text + "\n";
        }
        return screen;
    }

    // The rows as the emulator holds them now, joined just like expected_screen() joins the
    // expected ones.
    std::string actual_screen() const {
        std::string screen;
        for (int r = 0; r < case_.rows; ++r) screen += screen_.row_text(r) + "\n";
        return screen;
    }

    // Once the answer has ended the cursor must be in column 0 below the last row of text,
    // wherever it stood in the line before. The layout is relative to the prompt, so prompt_row()
    // turns it into a screen position and takes scrolling into account.
    ScreenPos expected_cursor(const Layout& lay) const {
        const ScreenPos rel = done_ ? ScreenPos{lay.last_row + 1, 0} : lay.cursor;
        return {prompt_row() + rel.row, rel.col};
    }

    // Three things are compared: the text of the whole screen, the shape of the cursor and its
    // position. The checks don't stop at a failure, so one wrong key can report all of them. The
    // position comes last because it alone has a second acceptable answer.
    void check() {
        // Ctrl+C leaves "^C" after the line, and the cursor on the row below.
        const std::string shown = std::string(editor_.line()) + (interrupted_ ? "^C" : "");
        // Laid out with the present width, so after a resize the expected picture is the one of a
        // line typed at that width from the beginning.
        const Layout lay = lay_out(case_.prompt, shown, editor_.cursor(), cols_);
        EXPECT_EQ(actual_screen(), expected_screen(lay));
        // After Enter or Ctrl+C the editor has left insert mode, so this also checks that the
        // shape was put back.
        const VtermScreen::CursorShape shape =
            editor_.insert_mode() ? VtermScreen::CursorShape::bar : VtermScreen::CursorShape::block;
        EXPECT_EQ(screen_.cursor_shape(), shape) << "the cursor's shape shows the mode";
        const ScreenPos want = expected_cursor(lay);
        const ScreenPos got = screen_.cursor();
        // The usual case ends here, without the replay that the edge of a row needs.
        if (got == want) return;
        // A terminal that has just drawn the last cell of a row shows its cursor there until
        // the next character wraps: that is the start of the next row too.
        if (!done_ && want.col == 0 && got == ScreenPos{want.row - 1, cols_ - 1}) {
            // Say 80 columns, expected row 1, column 0, shown row 0, column 79. If the wrap is
            // pending, the next character goes to row 1 and all is well; if the cursor was merely
            // moved to column 79, it would overwrite the last character. The two look alike, so
            // only writing a character decides.
            EXPECT_TRUE(lands_at_cursor()) << "cursor shown at " << got << ", the editor's at " << want;
            return;
        }
        // Reached when the positions differ and no pending wrap can explain it, or when the answer
        // is over: after a line break the cursor must have arrived on the new row.
        ADD_FAILURE() << "terminal cursor at " << got << ", the editor's cursor at " << want;
    }

    // Replays everything into a second terminal, writes one more character and tells whether it
    // lands where the editor's cursor is.
    bool lands_at_cursor() const {
        // Starts with the width of the case and not the present one; the logged resizes lead from
        // the one to the other.
        VtermScreen replay(case_.rows, case_.cols);
        for (const Event& e : events_) {
            if (e.resize > 0)
                replay.resize(case_.rows, e.resize);
            else
                replay.feed(e.out);
        }
        const std::string probe = "\xE2\x96\x88";  // a full block, never typed in these tests
        // Shows what the terminal really does with its next character, including a wrap or a
        // scroll that was still pending.
        replay.feed(probe);
        const Layout lay = lay_out(case_.prompt, editor_.line(), editor_.cursor(), cols_);
        // Uses the scroll count of the replay, not of screen_: on a full bottom row the probe
        // itself wraps and scrolls the screen once more, which moves the prompt and the expected
        // cell up by one row.
        const ScreenPos at{case_.lines_above - replay.scrolled() + lay.cursor.row, lay.cursor.col};
        // Compares the text of the one cell where the probe must be; landing anywhere else leaves
        // another character or a blank there.
        return replay.cell_text(at) == probe;
    }

    // Grows for the whole session and is never trimmed, because a replay has to start from an
    // empty terminal.
    std::vector<Event> events_;
};

// The cases differ in data alone; the work is done by EditorOnScreen, created anew for each of
// them.
class LineEditorScreen : public testing::TestWithParam<ScreenCase> {};

// The body asserts nothing itself. run() goes through the steps of the case, and the overrides of
// EditorOnScreen do the checking along the way.
TEST_P(LineEditorScreen, ShowsPromptAndLineWithTheCursorInPlace) {
    EditorOnScreen session(GetParam());
    session.run();
}

// The common shape of a case: 80 columns, 24 rows, one line above the prompt and no history. Other
// sizes, prompts or a history need a ScreenCase written out.
ScreenCase at80(const char* name, Steps steps) { return ScreenCase{name, 80, 24, 1, kPrompt, std::move(steps)}; }
// Half the width, so that short lines already wrap, and three lines above the prompt, which must
// survive every redraw.
ScreenCase at40(const char* name, Steps steps) { return ScreenCase{name, 40, 24, 3, kPrompt, std::move(steps)}; }

// With 3 columns of prompt, 77 letters end exactly at the right edge and the longest line, 254
// letters, takes 257 cells: three full rows and 17 cells of a fourth. In the case at the bottom
// the prompt starts on the last of 8 rows, so that line scrolls the screen three times, and moving
// Home must count from where the prompt is now. The two cases with kFullPrompt have a prompt that
// fills or exceeds a row before anything is typed.
INSTANTIATE_TEST_SUITE_P(
    Wrapping, LineEditorScreen,
    testing::Values(
        at80("full_line_of_254", seq({type(cycle(254)), type("xy"), press(Kind::enter)})),
        at80("home_and_end_across_rows",
             seq({type(cycle(200)), press(Kind::home), press(Kind::end), press(Kind::home), press(Kind::right, 85),
                  press(Kind::left, 10), press(Kind::end), press(Kind::enter)})),
        at80("overwrite_in_the_middle_of_a_wrapped_line",
             seq({type(cycle(200)), press(Kind::home), press(Kind::right, 120), type("X"s + kEAcute + kEuro),
                  press(Kind::left, 3), type(kZhong), press(Kind::right, 2), press(Kind::enter)})),
        at80("overwrite_in_the_last_row_of_the_full_line",
             seq({type(cycle(254)), press(Kind::left, 20), type(kEAcute + "x"s + kEuro), press(Kind::enter)})),
        at80("backspace_across_a_row_boundary",
             seq({type(cycle(79)), press(Kind::backspace, 5), type("yz"), press(Kind::enter)})),
        at80("line_ending_exactly_at_the_right_edge",
             seq({type(cycle(77)), press(Kind::left), press(Kind::right), press(Kind::home), press(Kind::end),
                  press(Kind::backspace), type("Z"), press(Kind::enter)})),
        at80("enter_inside_a_wrapped_line", seq({type(cycle(180)), press(Kind::home), press(Kind::enter)})),
        at80("clear_a_wrapped_line",
             seq({type(cycle(200)), press(Kind::left, 50), press(Kind::clear), type("new"), press(Kind::enter)})),
        ScreenCase{
            "prompt_wider_than_the_screen", 12, 24, 1, kFullPrompt,
            seq({type(cycle(30)), press(Kind::home), press(Kind::end), press(Kind::backspace, 3), press(Kind::home),
                 press(Kind::delete_forward, 2), press(Kind::insert), type("AB"), press(Kind::enter)})},
        ScreenCase{"prompt_filling_the_row", 20, 24, 1, kFullPrompt,
                   seq({type(cycle(50)), press(Kind::home), press(Kind::right, 19), type("X"), press(Kind::end),
                        press(Kind::backspace, 50), type("ab"), press(Kind::enter)})},
        at80("interrupt_inside_a_wrapped_line",
             seq({type(cycle(150)), press(Kind::left, 100), press(Kind::interrupt)})),
        at80("interrupt_at_the_right_edge", seq({type(cycle(77)), press(Kind::home), press(Kind::interrupt)})),
        ScreenCase{"at_the_bottom_of_the_screen", 80, 8, 7, kPrompt,
                   seq({type(cycle(254)), press(Kind::home), press(Kind::right, 5), type("X"), press(Kind::end),
                        press(Kind::backspace, 100), press(Kind::enter)})}),
    CaseName());

// Keys that shift the rest of the line, in both modes, across rows.
INSTANTIATE_TEST_SUITE_P(
    Shifting, LineEditorScreen,
    testing::Values(
        at80("delete_and_backspace_inside_a_wrapped_line",
             seq({type(cycle(200)), press(Kind::home), press(Kind::right, 76), press(Kind::delete_forward, 3),
                  press(Kind::right, 2), press(Kind::backspace, 4), press(Kind::left, 80), press(Kind::delete_forward),
                  press(Kind::end), press(Kind::enter)})),
        at80("insert_pushing_the_line_onto_a_new_row",
             seq({type(cycle(155)), press(Kind::home), press(Kind::insert), type("ABCDEF" + kZhong),
                  press(Kind::right, 70), type(kEAcute + kRi), press(Kind::insert), type("o"), press(Kind::enter)})),
        at80("insert_until_the_limit",
             seq({type(cycle(250)), press(Kind::home), press(Kind::right, 100), press(Kind::insert), type("123456"),
                  press(Kind::end), press(Kind::interrupt)})),
        at80("kill_keys_across_rows",
             seq({type(cycle(200)), press(Kind::left, 90), press(Kind::kill_to_end), type("z"), press(Kind::left, 30),
                  press(Kind::kill_to_start), press(Kind::end), press(Kind::enter)})),
        at80("word_keys_across_rows",
             seq({type(repeat("word, ", 33)), press(Kind::word_left, 20), press(Kind::rub_out_word, 3),
                  press(Kind::word_right, 2), press(Kind::rub_out_word), press(Kind::word_left, 40),
                  press(Kind::word_right), press(Kind::enter)})),
        ScreenCase{"history_entries_of_other_lengths",
                   80,
                   24,
                   1,
                   kPrompt,
                   seq({type("draft"), press(Kind::up), press(Kind::up), press(Kind::up), press(Kind::down),
                        press(Kind::backspace), press(Kind::down, 2), press(Kind::up), press(Kind::enter)}),
                   {cycle(200), "short", repeat(kZhong, 60) + "x"}},
        ScreenCase{
            "history_entries_sharing_part_of_a_character",
            80,
            24,
            1,
            kPrompt,
            seq({type("a" + kEAcute), press(Kind::up), press(Kind::up), press(Kind::down, 2), press(Kind::enter)}),
            {"a\xC3\xA8z", "a" + kEAcute + kZhong}},
        at40("insert_and_delete_with_wide_characters",
             seq({type(repeat(kZhong + "ab", 20)), press(Kind::home), press(Kind::right, 11), press(Kind::insert),
                  type("x"), press(Kind::delete_forward, 2), type(kRi), press(Kind::backspace, 3), press(Kind::end),
                  press(Kind::enter)})),
        at40("overtype_wide_over_narrow_at_row_ends",
             seq({type(cycle(80)), press(Kind::home), press(Kind::right, 36), type(kZhong), press(Kind::right),
                  type(kBen + kBen), press(Kind::home), press(Kind::right, 37), type("n"), press(Kind::enter)}))),
    CaseName());

// Most row-end cases start with 76 letters: 3 + 76 = 79, so one cell is left. A wide character, or
// a control character drawn as two cells, doesn't fit and moves down whole, and deleting it must
// bring the cursor back up. The limit counts bytes while the screen counts columns: 84 times
// kZhong are 252 bytes but 168 columns, after which another kZhong is refused and "a" still fits.
// With an empty prompt a mark can stand at column 0 with no cell to join, so it shows nothing but
// remains in the line.
INSTANTIATE_TEST_SUITE_P(
    Characters, LineEditorScreen,
    testing::Values(
        at80("wide_character_at_the_row_end",
             seq({type(cycle(76)), type(kZhong), press(Kind::backspace), type("a"), press(Kind::backspace),
                  type(kZhong), press(Kind::left), type("x"), type(kRi + kBen), press(Kind::home), press(Kind::end),
                  press(Kind::enter)})),
        at80("wide_character_overwriting_the_last_cell",
             seq({type(cycle(77)), press(Kind::left), type(kZhong), press(Kind::home), type(kRi), press(Kind::end),
                  press(Kind::enter)})),
        at80("wide_characters_filling_rows",
             seq({type(repeat(kZhong, 84)), type(kZhong + "a"s + kEAcute + "b"), press(Kind::home),
                  press(Kind::right, 10), type("a"), press(Kind::end), press(Kind::backspace, 3), press(Kind::enter)})),
        at80("control_characters_as_caret_letters",
             seq({type("a\x01"
                       "b\tc\x1F"),
                  press(Kind::home), press(Kind::right), type("\x02"), press(Kind::end), press(Kind::backspace),
                  press(Kind::enter)})),
        at80("control_character_at_the_row_end",
             seq({type(cycle(76)), type("\x01"), type("z"), press(Kind::home), press(Kind::end),
                  press(Kind::backspace, 2), press(Kind::enter)})),
        at80("overwrite_with_other_byte_lengths",
             seq({type("a"s + kEuro + "b"s + kEAcute + kGothic + "c"), press(Kind::home), type(kEuro + "x"),
                  press(Kind::right), type(kGothic + kEAcute), press(Kind::end), press(Kind::enter)})),
        at80("refused_characters_at_the_limit",
             seq({type(cycle(253)), type(kEAcute + kEuro + kZhong), press(Kind::home), type(kEAcute + "Q"s + kGothic),
                  press(Kind::end), type("z"), press(Kind::enter)})),
        // Typing emoji, then Home and a letter, draws the prompt once.
        at40("emoji_then_home_and_a_letter",
             seq({type(repeat(kRocket, 25)), press(Kind::home), type("a"), press(Kind::end), type(kCheck),
                  press(Kind::left, 10), press(Kind::insert), type(kRocket), press(Kind::enter)})),
        at40("emoji_filling_rows_exactly",
             seq({type(repeat(kRocket + kCheck, 20)), press(Kind::home), press(Kind::right, 18),
                  press(Kind::delete_forward), press(Kind::insert), type("x"), press(Kind::insert), type(kCheck),
                  press(Kind::enter)})),
        at80("combining_marks", seq({type("e"s + kAcute + "a" + kAcute + kAcute + "x"), press(Kind::left), type(kAcute),
                                     press(Kind::home), type("o"), press(Kind::right), press(Kind::delete_forward),
                                     press(Kind::end), press(Kind::backspace, 2), press(Kind::enter)})),
        at80("combining_mark_at_the_row_end",
             seq({type(cycle(76)), type(kAcute), type("y" + kAcute), type("z"), press(Kind::left, 2), type(kAcute),
                  press(Kind::backspace), press(Kind::left), press(Kind::delete_forward), press(Kind::enter)})),
        at80("combining_mark_starting_the_line",
             seq({type(kAcute + "ab"), press(Kind::home), press(Kind::delete_forward), press(Kind::insert),
                  type(kAcute), press(Kind::end), press(Kind::enter)})),
        ScreenCase{"mark_with_no_cell_before_it", 40, 24, 1, "",
                   seq({type(kAcute + "a"), press(Kind::home), press(Kind::delete_forward), type(kAcute),
                        press(Kind::end), type(kAcute), press(Kind::enter)})},
        at40("zero_width_space_and_marks_at_row_ends",
             seq({type(cycle(36) + kZwsp + "Q" + kZwsp), press(Kind::left), press(Kind::insert), type(kZhong),
                  press(Kind::backspace), press(Kind::backspace), press(Kind::end), press(Kind::enter)})),
        at80("stray_bytes_and_c1_controls_as_replacement_characters",
             seq({key("\xE9"), type("abc"), press(Kind::left), key("\xFF"), type(kNel + "\x80"), press(Kind::home),
                  press(Kind::delete_forward), press(Kind::end), press(Kind::enter)}))),
    CaseName());

// A new width moves every row break, so the editor has to find the prompt and its cursor again
// before it draws. The widths are chosen for the edges: 80 cells of prompt and line fill one row
// at 80 columns and exactly two at 40, so the end lies at an edge both times. The wide character
// after 79 cells starts a new row at 79 and 80 columns but just fits at 81. At the bottom of a
// 10-row screen, going from 80 to 40 columns makes 257 cells take seven rows instead of four.
INSTANTIATE_TEST_SUITE_P(
    Resizing, LineEditorScreen,
    testing::Values(at80("narrower",
                         seq({type(cycle(200)), press(Kind::home), press(Kind::right, 100), resize(50), type("X"),
                              press(Kind::end), press(Kind::backspace), resize(33), press(Kind::home),
                              press(Kind::right, 40), resize(12), press(Kind::end), type("q"), press(Kind::enter)})),
                    ScreenCase{"wider", 40, 24, 1, kPrompt,
                               seq({type(cycle(254)), press(Kind::left, 30), resize(80), press(Kind::right), type("Y"),
                                    resize(120), press(Kind::home), press(Kind::end), press(Kind::enter)})},
                    at80("line_ending_at_the_edge_after_resize",
                         seq({type(cycle(77)), resize(40), press(Kind::home), press(Kind::end), resize(80), type("w"),
                              press(Kind::enter)})),
                    at80("wide_character_at_the_edge_after_resize",
                         seq({type(cycle(76) + kZhong), resize(79), resize(81), press(Kind::left), resize(78),
                              type("x"), press(Kind::enter)})),
                    at80("insert_mode_and_marks_across_resizes",
                         seq({press(Kind::insert), type(repeat("e" + kAcute + kZhong + "b", 30)), press(Kind::home),
                              resize(40), press(Kind::right, 20), type("x"), resize(80), press(Kind::delete_forward),
                              press(Kind::insert), type("y"), press(Kind::enter)})),
                    ScreenCase{"narrower_at_the_bottom", 80, 10, 9, kPrompt,
                               seq({type(cycle(254)), press(Kind::left, 100), resize(40), type("X"), resize(100),
                                    press(Kind::enter)})}),
    CaseName());

// A prompt that ends exactly at the right edge of the bottom row: the terminal has not wrapped
// yet, and whatever key comes first must not land on the prompt's own row.
INSTANTIATE_TEST_SUITE_P(
    FullPromptOnTheLastRow, LineEditorScreen,
    testing::Values(
        ScreenCase{"typing", 20, 5, 4, kFullPrompt, seq({type("ab"), press(Kind::enter)})},
        ScreenCase{"home_first", 20, 5, 4, kFullPrompt, seq({press(Kind::home), type("ab"), press(Kind::enter)})},
        ScreenCase{"left_first", 20, 5, 4, kFullPrompt, seq({press(Kind::left), type("ab"), press(Kind::enter)})},
        ScreenCase{"insert_first", 20, 5, 4, kFullPrompt, seq({press(Kind::insert), type("ab"), press(Kind::enter)})},
        ScreenCase{"up_first", 20, 5, 4, kFullPrompt, seq({press(Kind::up), press(Kind::enter)}), {"from before"}},
        ScreenCase{"enter_on_an_empty_line", 20, 5, 4, kFullPrompt, press(Kind::enter)}),
    CaseName());

// A stray byte typed next to another stays a character of its own on screen too.
TEST(LineEditorStrayBytes, NeverMergeWithWhatIsTypedNextToThem) {
    // Five rows and 40 columns: the few characters of this test stay in row 0, so positions can be
    // compared without regard to wrapping or scrolling.
    VtermScreen screen(5, 40);
    LineEditor editor(kPrompt, 40);
    // The editor doesn't write the prompt while keys are fed, so it goes in front of the editor's
    // output, as a caller would print it.
    std::string out = kPrompt;
    // DA replaces the "a", so the bytes DA B2 now stand side by side. Read as UTF-8 they are one
    // two-byte letter, but they were typed as two separate stray bytes.
    for (const Step& s : seq({type("a\xB2"), press(Kind::home), key("\xDA")})) apply(editor, s, out);
    screen.feed(out);
    // Two replacement characters, one for each byte; a merged pair would show as a single letter.
    EXPECT_EQ(screen.row_text(0), kPrompt + kReplacement + kReplacement);
    EXPECT_EQ(screen.cursor(), (ScreenPos{0, 4})) << "the cursor on the second byte, a character of its own";
    EXPECT_EQ(editor.cursor(), 1u);
    out.clear();
    // key() gives a list of steps, here of one. It overtypes the character under the cursor, which
    // must be B2 alone.
    apply(editor, key("x")[0], out);
    screen.feed(out);
    // The first replacement character stays as it was: neither the line nor the screen may treat
    // DA as the beginning of whatever follows it.
    EXPECT_EQ(screen.row_text(0), kPrompt + kReplacement + "x");
    EXPECT_EQ(editor.line(),
              "\xDA"
              "x");
}

// The same bytes recalled from the history are read as UTF-8 reads them; walking back gives the
// separately typed bytes again.
TEST(LineEditorStrayBytes, KeepTheirBoundariesWhileTheHistoryIsWalked) {
    // The entry has the very bytes that are typed below, C3 A9, but as one character.
    const History history = history_of({kEAcute});
    VtermScreen screen(5, 40);
    LineEditor editor(kPrompt, 40, {Rendering::ansi, &history});
    std::string out = kPrompt;
    // The line before and after Up is equal byte for byte and differs only in where its characters
    // begin. An editor that decided by the bytes whether to redraw would leave the two replacement
    // characters on the screen.
    for (const Step& s : seq({key("\xC3"), key("\xA9"), press(Kind::up)})) apply(editor, s, out);
    screen.feed(out);
    // One letter and nothing behind it: the cell of the second replacement character had to be
    // erased as well.
    EXPECT_EQ(screen.row_text(0), kPrompt + kEAcute);
    out.clear();
    apply(editor, press(Kind::down)[0], out);
    // Left shows which boundaries are in force: over two separate bytes it goes from 2 to 1, over
    // one joined letter it would go to 0.
    apply(editor, press(Kind::left)[0], out);
    screen.feed(out);
    EXPECT_EQ(screen.row_text(0), kPrompt + kReplacement + kReplacement);
    EXPECT_EQ(editor.cursor(), 1u);
    EXPECT_EQ(screen.cursor(), (ScreenPos{0, 4}));
}

// After a stop and a continue the caller repaints: prompt and line from column 0 of the row the
// cursor stands on, the cursor where it was in the line, the insert-mode shape again.
TEST(LineEditorRepaint, DrawsPromptAndLineAfreshOnTheCursorsRow) {
    // High enough for the old text, the lines written in between and the new drawing, so nothing
    // scrolls and row numbers stay valid to the end of the test.
    VtermScreen screen(10, 40);
    LineEditor editor(kPrompt, 40);
    std::string out = kPrompt;
    // Puts the cursor inside a wrapped line with insert mode on: after 60 letters, 30 steps back
    // and one wide character it is at byte 33. On screen that is row 0, column 3 + 30 + 2 = 35,
    // while the text goes on into row 1.
    for (const Step& s : seq({type(cycle(60)), press(Kind::left, 30), press(Kind::insert), type(kZhong)}))
        apply(editor, s, out);
    screen.feed(out);
    // What the caller and a shell write meanwhile.
    screen.feed("\x1b[0 q\r\n[1]+  Stopped\r\n$ fg\r\n");
    // Taken after the foreign output, which has moved the cursor to a new row without the editor's
    // knowledge. Everything expected below counts from this row.
    const int row = screen.cursor().row;
    out.clear();
    // Unlike feed(), this writes the prompt as well, which is why nothing is put in front of the
    // output here.
    editor.repaint(out);
    screen.feed(out);
    const Layout lay = lay_out(kPrompt, editor.line(), editor.cursor(), 40);
    // Every row of the layout is compared, so the wrapped part must be drawn again too and not
    // just the row with the cursor.
    for (std::size_t r = 0; r < lay.rows.size(); ++r)
        EXPECT_EQ(screen.row_text(row + static_cast<int>(r)), lay.rows[r]) << "row " << r;
    // The row above must be untouched: a repaint that first went up to where the editor last knew
    // the prompt to be would overwrite it.
    EXPECT_EQ(screen.row_text(row - 1), "$ fg");
    EXPECT_EQ(screen.cursor(), (ScreenPos{row + lay.cursor.row, lay.cursor.col}));
    // The foreign output had reset the shape, so a bar can only come from the repaint.
    EXPECT_EQ(screen.cursor_shape(), VtermScreen::CursorShape::bar);
    // Editing goes on from there.
    out.clear();
    // The cursor moves are relative, so End and the letter after it land correctly only if the
    // editor now counts from the repainted prompt and no longer from the old one.
    apply(editor, press(Kind::end)[0], out);
    apply(editor, type("z")[0], out);
    screen.feed(out);
    // The text now takes 3 + 60 + 2 + 1 = 66 columns, so its last row is one below the prompt and
    // the cursor stands at column 26 of it.
    const Layout after = lay_out(kPrompt, editor.line(), editor.cursor(), 40);
    EXPECT_EQ(screen.row_text(row + after.last_row), after.rows.back());
    EXPECT_EQ(screen.cursor(), (ScreenPos{row + after.cursor.row, after.cursor.col}));
}

}  // namespace
}  // namespace editor::editor_test
