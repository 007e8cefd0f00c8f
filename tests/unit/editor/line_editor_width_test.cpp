// The line editor through changes of the terminal's width: after any run of keys and width
// changes (narrower, wider, several at once, narrower than the prompt) the screen shows what a
// full redraw at that width shows. At each change the screen is cleared and drawn again up to
// the prompt, as the console does it, and the editor draws its line after the prompt; the keys
// that follow edit at the new width. The full redraw is a fresh editor that is given the same
// line and cursor by typing, on a screen of its own. The same holds for long runs of edits at
// one width, on lines that wrap over many rows and lines recalled from the history: the editor
// keeps where each character of its line stands and finds that again from each edit on.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editor_steps.hpp"
#include "support/vterm_screen.hpp"

namespace editor::editor_test {
namespace {

using support::VtermScreen;

// Tall enough that even a line of 254 control characters at width 2 scrolls nothing away.
constexpr int kRows = 300;
const std::string kAbove = "Please insert the following\r\nline two\r\n";

// The characters typed: narrow, wide, zero-width, multi-byte and a control character (^A).
const std::vector<std::string> kTyped = {"a", "b", "z", "7", " ", kEAcute, kEuro, kZhong, kRocket, kAcute, "\x01"};
const std::vector<Kind> kPressed = {Kind::left,          Kind::right,          Kind::home,         Kind::end,
                                    Kind::backspace,     Kind::delete_forward, Kind::word_left,    Kind::word_right,
                                    Kind::kill_to_start, Kind::kill_to_end,    Kind::rub_out_word, Kind::clear,
                                    Kind::insert};

struct Screenful {
    std::vector<std::string> rows;
    support::ScreenPos cursor;
    VtermScreen::CursorShape shape;
    friend bool operator==(const Screenful&, const Screenful&) = default;
};

std::ostream& operator<<(std::ostream& os, const Screenful& s) {
    os << "cursor " << s.cursor << "\n";
    for (const std::string& row : s.rows) os << "|" << row << "|\n";
    return os;
}

Screenful screenful(const VtermScreen& screen) {
    Screenful s{{}, screen.cursor(), screen.cursor_shape()};
    for (int r = 0; r < screen.rows(); ++r) s.rows.push_back(screen.row_text(r));
    return s;
}

// Where a character written next lands on a fresh screen given `bytes`: after a character in
// the last column a terminal shows its cursor there, though the next one goes on the next row.
support::ScreenPos next_character_cell(const std::string& bytes, int width) {
    VtermScreen screen(kRows, width);
    const std::string probe = "\xE2\x96\x88";  // a full block, never typed here
    screen.feed(bytes + probe);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < width; ++c)
            if (screen.cell_text({r, c}) == probe) return {r, c};
    return {-1, -1};
}

// What a full redraw at `width` writes: the screen cleared and drawn anew, the prompt on it,
// and the editor's line typed there with the cursor moved to the editor's.
std::string full_redraw(const LineEditor& editor, int width) {
    LineEditor fresh(kFullPrompt, width);
    std::string out = kAbove + kFullPrompt;
    const LineBuffer& line = editor.characters();
    for (std::size_t i = 0; i < line.size(); i = line.next(i)) fresh.feed(Key::character(line.char_at(i)), out);
    fresh.feed(Key::named(Kind::home), out);
    for (int presses = 0; fresh.cursor() < editor.cursor() && presses < 300; ++presses)
        fresh.feed(Key::named(Kind::right), out);
    if (editor.insert_mode()) fresh.feed(Key::named(Kind::insert), out);
    EXPECT_EQ(fresh.line(), editor.line());
    if (fresh.cursor() == editor.cursor()) return out;
    // A cursor left between a character and a zero-width one typed after it is no place the
    // keys move to: a copy of the editor draws its line afresh instead.
    LineEditor copy = editor;
    out = kAbove + kFullPrompt;
    copy.redraw_after_prompt(width, out);
    return out;
}

// Whether `screen`, given `drawn` since it was last cleared, shows what a full redraw of the
// editor's line at `width` shows.
testing::AssertionResult shows_full_redraw(const VtermScreen& screen, const std::string& drawn,
                                           const LineEditor& editor, int width) {
    const std::string redraw = full_redraw(editor, width);
    VtermScreen redrawn(kRows, width);
    redrawn.feed(redraw);
    Screenful shown = screenful(screen);
    const Screenful wanted = screenful(redrawn);
    if (shown.cursor != wanted.cursor && next_character_cell(drawn, width) == next_character_cell(redraw, width))
        shown.cursor = wanted.cursor;  // the same place to the terminal
    if (shown == wanted) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the screen shows\n" << shown << "where a full redraw shows\n" << wanted;
}

class WidthChanges : public testing::TestWithParam<unsigned> {};

TEST_P(WidthChanges, LeaveWhatAFullRedrawShows) {
    std::mt19937 random(GetParam());
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    int width = 80;
    VtermScreen screen(kRows, width);
    screen.feed(kAbove);
    screen.feed(kFullPrompt);
    LineEditor editor(kFullPrompt, width);
    std::string drawn = kAbove + kFullPrompt;  // since the screen was last cleared
    std::string last;                          // what the last steps were, for a failure
    for (int step = 0; step < 400; ++step) {
        std::string out;
        const std::size_t what = pick(20);
        if (what < 3) {
            // The terminal changes its width once or a few times before the program looks.
            const std::size_t changes = 1 + pick(3);
            for (std::size_t i = 0; i < changes; ++i) {
                width = 2 + static_cast<int>(pick(110));
                screen.resize(kRows, width);
                last.append(" width ").append(std::to_string(width));
            }
            // As the console does it, in the same write as what the editor draws.
            drawn = kAbove + kFullPrompt;
            out = "\x1b[H\x1b[2J" + drawn;
            editor.redraw_after_prompt(width, out);
            drawn.clear();
        } else if (what < 12) {
            const std::string& typed = kTyped[pick(kTyped.size())];
            editor.feed(Key::character(typed), out);
            last.append(" '").append(typed).append("'");
        } else {
            const Kind kind = kPressed[pick(kPressed.size())];
            editor.feed(Key::named(kind), out);
            last.append(" ").append(describe(Step{Key::named(kind)}));
        }
        screen.feed(out);
        drawn += out.starts_with("\x1b[H\x1b[2J") ? out.substr(7) : out;
        if (last.size() > 300) last.erase(0, last.size() - 300);
        ASSERT_TRUE(shows_full_redraw(screen, drawn, editor, width)) << "step " << step << ", after:" << last;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, WidthChanges, testing::Values(1U, 2U, 3U, 4U, 5U, 6U, 7U, 8U));

class EditsAtOneWidth : public testing::TestWithParam<unsigned> {};

TEST_P(EditsAtOneWidth, LeaveWhatAFullRedrawShows) {
    std::mt19937 random(GetParam());
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    const int width = 5 + static_cast<int>(pick(40));  // narrow enough for a line over many rows
    const History history = history_of({cycle(254), kZhong + "x" + kAcute + kRocket + " 1", "", cycle(9),
                                        std::string(120, '\x01'), kEuro + cycle(200, 3)});
    VtermScreen screen(kRows, width);
    std::string drawn = kAbove + kFullPrompt;
    screen.feed(drawn);
    LineEditor editor(kFullPrompt, width, {Rendering::ansi, &history});
    std::string last;  // what the last steps were, for a failure
    for (int step = 0; step < 600; ++step) {
        std::string out;
        const std::size_t what = pick(20);
        if (what < 12) {
            const std::string& typed = kTyped[pick(kTyped.size())];
            editor.feed(Key::character(typed), out);
            last.append(" '").append(typed).append("'");
        } else {
            const Kind kind = what < 18 ? kPressed[pick(kPressed.size())] : (what == 18 ? Kind::up : Kind::down);
            editor.feed(Key::named(kind), out);
            last.append(" ").append(describe(Step{Key::named(kind)}));
        }
        screen.feed(out);
        drawn += out;
        if (last.size() > 300) last.erase(0, last.size() - 300);
        ASSERT_TRUE(shows_full_redraw(screen, drawn, editor, width))
            << "width " << width << ", step " << step << ", after:" << last;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, EditsAtOneWidth, testing::Values(1U, 2U, 3U, 4U, 5U, 6U, 7U, 8U));

}  // namespace
}  // namespace editor::editor_test
