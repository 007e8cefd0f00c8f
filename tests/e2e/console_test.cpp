// Line input on a real terminal: every editing key, lines that wrap past the right edge, a
// resize while typing, and UTF-8 characters. The line typed is the course title of the header
// section, so the bytes it ends as can be read back from the test file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "flow.hpp"
#include "harness/harness.hpp"
#include "support/case_name.hpp"
#include "support/repeat.hpp"

namespace {

const std::string kPrompt = "Title of course   > ";  // 20 columns
constexpr int kPromptCols = 20;
constexpr int kScreenCols = 80;

const std::string kLeft = "\x1b[D", kRight = "\x1b[C", kHome = "\x1b[H", kEnd = "\x1b[F";

// Characters that tell their own index apart: 'a'..'z', 'A'..'Z', '0'..'9' over and over.
std::string pattern(size_t n) {
    static const std::string kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string s;
    for (size_t i = 0; i < n; ++i) s += kAlphabet[i % kAlphabet.size()];
    return s;
}

using flow::trim_right;
using flow::wrapped;

// A run that has reached the course title prompt of the header section.
class TitleLine : public testing::Test {
protected:
    void start(int rows = 25, int cols = kScreenCols) {
        e2e::put_default_directions(dir_);
        s_ = std::make_unique<e2e::Session>(dir_, rows, cols);
        ASSERT_TRUE(s_->wait_for(" > ")) << s_->screen();
        s_->send("t.txt\r");
        ASSERT_TRUE(s_->wait_for(flow::offer(0))) << s_->screen();
        ASSERT_TRUE(s_->wait_for(" > ")) << s_->screen();
        s_->send("y\r");
        ASSERT_TRUE(s_->wait_for(kPrompt)) << s_->screen();
        row_ = flow::row_of(*s_, trim_right(kPrompt));
        ASSERT_GE(row_, 0);
    }

    e2e::Session& s() { return *s_; }

    // Waits until the rows from the prompt's on show exactly `rows` (and nothing below them)
    // and, if given, the cursor stands at row row_ + cursor_row, column cursor_col.
    bool shows(const std::vector<std::string>& rows, int cursor_row = -1, int cursor_col = -1) {
        return s_->wait_until([&](const e2e::Session& x) {
            for (size_t i = 0; i < rows.size(); ++i)
                if (x.row(row_ + static_cast<int>(i)) != trim_right(rows[i])) return false;
            if (cursor_row >= 0 && (x.cursor_row() != row_ + cursor_row || x.cursor_col() != cursor_col)) return false;
            return x.row(row_ + static_cast<int>(rows.size())).empty();
        });
    }
    std::string rows_text() const {
        std::string t;
        for (int r = row_; r < row_ + 5; ++r) {
            t.append(1, '[').append(s_->row(r)).append("]\n");
        }
        t.append("cursor at row ").append(std::to_string(s_->cursor_row() - row_));
        t.append(" (from the prompt's), column ").append(std::to_string(s_->cursor_col())).append("\n");
        return t;
    }

    // Ends the title with Enter, leaves topic and date empty, declines the other sections and
    // gives the title back as the test file holds it.
    void finish(std::string& title) {
        s_->send("\r");
        ASSERT_TRUE(s_->wait_for("Test topic        > ")) << s_->screen();
        s_->send("\r");
        ASSERT_TRUE(s_->wait_for("Date information  > ")) << s_->screen();
        s_->send("\r");
        flow::decline_from(*s_, 1);
        const std::string file = dir_.read("t.txt");
        const std::string tail = std::string(68, ' ') + "\r\n\r\n \r\n \r\n";
        ASSERT_GE(file.size(), tail.size()) << file;
        ASSERT_EQ(file.substr(file.size() - tail.size()), tail) << file;
        title = file.substr(0, file.size() - tail.size());
    }

    e2e::TempDir dir_;
    std::unique_ptr<e2e::Session> s_;
    int row_ = -1;
};

// A line edited with a few keys: the rows it leaves on the screen, where the cursor stands in it,
// and the bytes the line ends as.
struct EditCase {
    const char* name;
    std::string keys;
    std::string line;  // the line as shown (wrapped at the screen's width) and stored
    int cursor;        // the cursor's index in the line (in columns) before Enter
    // Keys sent first, each group once the line shown before it has appeared; a lone Esc is only
    // known as such when nothing follows it for a moment.
    std::vector<std::pair<std::string, std::string>> before = {};
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class LineEditing : public TitleLine, public testing::WithParamInterface<EditCase> {};

TEST_P(LineEditing, ShowsAndStoresTheEditedLine) {
    const auto& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(start());
    for (const auto& [keys, shown] : c.before) {
        s().send(keys);
        ASSERT_TRUE(shows({kPrompt + shown})) << rows_text();
    }
    s().send(c.keys);
    const std::vector<std::string> rows = wrapped(kPrompt + c.line, kScreenCols);
    const int cursor = kPromptCols + c.cursor;
    ASSERT_TRUE(shows(rows, cursor / kScreenCols, cursor % kScreenCols)) << rows_text();
    // Nothing else follows (a key's bytes echoed as text, or a refused character, say).
    s().settle();
    EXPECT_TRUE(shows(rows, cursor / kScreenCols, cursor % kScreenCols)) << rows_text();
    std::string title;
    ASSERT_NO_FATAL_FAILURE(finish(title));
    EXPECT_EQ(title, c.line);
}

const std::string kIgnoredKeys =
    std::string("\x1b[5~") + "\x1b[6~" + "\x1bOP" + "\x1bOS" + "\x1b[15~" + "\x1b[24~" + "\x1b[5;5~" + "\x1a";

INSTANTIATE_TEST_SUITE_P(
    Keys, LineEditing,
    testing::Values(
        EditCase{"PlainTyping", "Physics 1", "Physics 1", 9},
        EditCase{"BackspaceAndCtrlS", "abcde\x7f\x08\x13X", "abX", 3},
        EditCase{"BackspaceOnEmptyLine",
                 "\x7f\x13"
                 "a",
                 "a", 1},
        EditCase{"BackspaceInsideRemovesTheCharacterBefore",
                 "abc" + kLeft +
                     "\x7f"
                     "Z",
                 "aZ", 2},
        EditCase{"CtrlYClears",
                 "abc\x19"
                 "de",
                 "de", 2},
        EditCase{"EscClears", "de", "de", 2, {{"abc", "abc"}, {"\x1b", ""}}},
        EditCase{"HomeAndEndOverwriteAndAppend", "abcdef" + kHome + "X" + kEnd + "g", "Xbcdefg", 7},
        EditCase{"HomeEndOtherForms", "abcdef\x1b[1~X\x1b[4~g\x1bOHY\x1bOFh\x1b[7~Z\x1b[8~i", "Zbcdefghi", 9},
        EditCase{"LeftOverwrites", "abcdef" + kLeft + kLeft + "Y", "abcdYf", 5},
        EditCase{"RightOverwrites", "abcdef" + kHome + kRight + "Z" + "\x1bOD\x1bOC", "aZcdef", 2},
        EditCase{"RightStopsAtTheEnd", "ab" + kRight + kRight + "c", "abc", 3},
        EditCase{"LeftStopsAtTheStart", "ab" + kHome + kLeft + "X", "Xb", 1},
        EditCase{"IgnoredKeys", "ab" + kIgnoredKeys + "c", "abc", 3},
        EditCase{"DeleteRemovesTheCharacterUnderTheCursor", "abc" + kLeft + kLeft + "\x1b[3~Z", "aZ", 2},
        EditCase{"InsertModePutsCharactersBefore", "abc" + kHome + "\x1b[2~XY", "XYabc", 2},
        // Ctrl+A, Ctrl+F twice, Ctrl+K, Ctrl+E, " four", Ctrl+W, Ctrl+B, Ctrl+D
        EditCase{"ReadlineKeys", "one two three\x01\x06\x06\x0b\x05 four\x17\x02\x04", "on", 2},
        // Ctrl+U keeps what stands from the cursor on
        EditCase{"KillToTheStart", "Plant cells" + kLeft + kLeft + kLeft + kLeft + kLeft + "\x15", "cells", 0},
        EditCase{"WordKeys",
                 "one two" +
                     std::string("\x1b"
                                 "b") +
                     "X\x1b[1;5D" + "Y" +
                     std::string("\x1b"
                                 "f") +
                     "Z",
                 "one YwoZ", 8},
        EditCase{"EnterInsideTheLineKeepsItWhole", "abc" + kHome, "abc", 0},
        // 20 + 254 = 274 = 3 * 80 + 34
        EditCase{"HoldsAtMost254CharactersAcrossWrappedRows", pattern(300), pattern(254), 254},
        // € (3 bytes) does not fit after 252 bytes of é, a does; é (2 bytes) then does not, b
        // does; c finds the line full. 20 + 128 characters = 80 + 68.
        EditCase{"RefusesACharacterThatWouldNotFitWholeIn254Bytes",
                 support::repeat("\xc3\xa9", 126) + "\xe2\x82\xac" + "a" + "\xc3\xa9" + "b" + "c",
                 support::repeat("\xc3\xa9", 126) + "ab", 128}),
    support::CaseName());

TEST_F(TitleLine, TabAndControlCharactersAreTakenAsTyped) {
    ASSERT_NO_FATAL_FAILURE(start());
    s().send(
        "a\tb\x0e"
        "c\x10");
    ASSERT_TRUE(s().wait_until([&](const e2e::Session& x) { return x.row(row_).find('c') != std::string::npos; }))
        << rows_text();
    std::string title;
    ASSERT_NO_FATAL_FAILURE(finish(title));
    EXPECT_EQ(title,
              "a\tb\x0e"
              "c\x10");
}

TEST_F(TitleLine, EditsAWrappedLineAcrossItsRows) {
    ASSERT_NO_FATAL_FAILURE(start());
    std::string line = pattern(60);
    // 20 + 60 fills the row: the cursor waits at the start of the next one.
    s().send(line);
    ASSERT_TRUE(shows({kPrompt + line}, 1, 0)) << rows_text();
    // Backspace goes back over the row boundary.
    s().send("\x7f");
    line.pop_back();
    ASSERT_TRUE(shows({kPrompt + line}, 0, 79)) << rows_text();

    // The full 254 characters, then edits in its second row and at a row's last column.
    line = pattern(254);
    s().send("\x19" + line);
    ASSERT_TRUE(shows(wrapped(kPrompt + line, 80))) << rows_text();
    s().send(kHome);
    for (int i = 0; i < 100; ++i) s().send(kRight);
    s().send("X");
    line[100] = 'X';
    // The cursor behind it: index 101 at column 20 + 101 - 80.
    ASSERT_TRUE(shows(wrapped(kPrompt + line, 80), 1, 41)) << rows_text();
    for (int i = 0; i < 42; ++i) s().send(kLeft);
    s().send("Y");
    line[59] = 'Y';
    ASSERT_TRUE(shows(wrapped(kPrompt + line, 80), 1, 0)) << rows_text();
    EXPECT_EQ(s().cell(row_, 79).ch, "Y");
    // The line is full: a character at the end is refused, Backspace then makes room.
    s().send(kEnd + "!" + "\x7f\x7f\x7f" + "Z");
    line.resize(251);
    line += "Z";
    ASSERT_TRUE(shows(wrapped(kPrompt + line, 80), 3, 32)) << rows_text();
    std::string title;
    ASSERT_NO_FATAL_FAILURE(finish(title));
    EXPECT_EQ(title, line);
}

TEST_F(TitleLine, AResizedWindowRedrawsTheLineForItsNewWidth) {
    ASSERT_NO_FATAL_FAILURE(start());
    std::string line = pattern(110);
    s().send(line);
    ASSERT_TRUE(shows(wrapped(kPrompt + line, 80))) << rows_text();

    s().resize(25, 60);
    ASSERT_TRUE(shows(wrapped(kPrompt + line, 60), 2, 10)) << rows_text();  // 20 + 110 = 2 * 60 + 10
    // Editing goes on at the new width.
    s().send(kHome + "H" + kEnd + "E");
    line[0] = 'H';
    line += "E";
    ASSERT_TRUE(shows(wrapped(kPrompt + line, 60), 2, 11)) << rows_text();

    s().resize(25, 100);
    ASSERT_TRUE(shows(wrapped(kPrompt + line, 100), 1, 31)) << rows_text();
    s().send(kLeft + "e");
    line.back() = 'e';
    ASSERT_TRUE(shows(wrapped(kPrompt + line, 100))) << rows_text();
    std::string title;
    ASSERT_NO_FATAL_FAILURE(finish(title));
    EXPECT_EQ(title, line);
}

TEST_F(TitleLine, EditsUtf8CharactersAsWholeCharacters) {
    ASSERT_NO_FATAL_FAILURE(start());
    s().send(
        "a\xc3\xa9\xe2\x82\xac\xe6\xbc\xa2"
        "b");  // a é € 漢 b
    // 漢 takes two columns.
    ASSERT_TRUE(shows({kPrompt + "a\xc3\xa9\xe2\x82\xac\xe6\xbc\xa2"
                                 "b"},
                      0, kPromptCols + 6))
        << rows_text();
    EXPECT_EQ(s().cell(row_, kPromptCols + 3).ch, "\xe6\xbc\xa2");

    // Backspace takes whole characters: b, then 漢.
    s().send("\x7f\x7f");
    ASSERT_TRUE(shows({kPrompt + "a\xc3\xa9\xe2\x82\xac"}, 0, kPromptCols + 3)) << rows_text();
    // Left steps over whole characters; typing replaces the whole character under the cursor,
    // in both directions of size.
    s().send(kLeft + kLeft + "x" + "\xc3\xbc");  // é becomes x, € becomes ü
    ASSERT_TRUE(shows({kPrompt + "ax\xc3\xbc"}, 0, kPromptCols + 3)) << rows_text();
    s().send(kHome + kRight + kRight + "\xe2\x82\xac" + kEnd + "z");
    ASSERT_TRUE(shows({kPrompt + "ax\xe2\x82\xac"
                                 "z"},
                      0, kPromptCols + 4))
        << rows_text();
    std::string title;
    ASSERT_NO_FATAL_FAILURE(finish(title));
    EXPECT_EQ(title,
              "ax\xe2\x82\xac"
              "z");
}

TEST_F(TitleLine, AWideCharacterThatMissesTheLastColumnGoesToTheNextRow) {
    ASSERT_NO_FATAL_FAILURE(start());
    const std::string line = pattern(59);  // up to column 79, one column left
    s().send(line + "\xe6\xbc\xa2");
    ASSERT_TRUE(shows({kPrompt + line, "\xe6\xbc\xa2"}, 1, 2)) << rows_text();
    s().send("\x7f");
    ASSERT_TRUE(shows({kPrompt + line}, 0, 79)) << rows_text();
    s().send("b");
    ASSERT_TRUE(shows({kPrompt + line + "b"}, 1, 0)) << rows_text();
    std::string title;
    ASSERT_NO_FATAL_FAILURE(finish(title));
    EXPECT_EQ(title, line + "b");
}

}  // namespace

// Insert mode shows as a bar cursor and ends with the answer; Up gives back the text answers of
// the run (not the yes/no ones); each character refused at the limit rings the bell once.
TEST(EditingKeys, InsertModeHistoryAndTheBell) {
    e2e::TempDirWithDirections dir;
    e2e::Session s(dir);
    ASSERT_NO_FATAL_FAILURE(flow::name_test_file(s, "first.txt"));
    s.send("y\r");
    ASSERT_TRUE(s.wait_for("Title of course   > ")) << s.screen();
    const std::size_t before_title = s.output().size();
    s.send("\x1b[2~\x1b[A\x1b[A");  // Insert, then Up twice: "y" was no text answer
    ASSERT_TRUE(s.wait_for("Title of course   > first.txt")) << s.screen();
    s.send("\r");
    ASSERT_TRUE(s.wait_for("Test topic        > ")) << s.screen();
    const std::string title_output = s.output().substr(before_title);
    EXPECT_THAT(title_output, testing::HasSubstr("\x1b[6 q"));
    EXPECT_THAT(title_output.substr(title_output.find("\x1b[6 q")), testing::HasSubstr("\x1b[0 q"))
        << "the terminal's own cursor shape again when the answer ends";
    const std::size_t before_topic = s.output().size();
    s.send(std::string(256, 't') + "\r");
    ASSERT_TRUE(s.wait_for("Date information  > ")) << s.screen();
    const std::string topic_output = s.output().substr(before_topic);
    EXPECT_EQ(std::count(topic_output.begin(), topic_output.end(), '\a'), 2);
    s.send("\r");
    flow::decline_from(s, 1);
    EXPECT_EQ(dir.read("first.txt").substr(0, 9 + 68 + 2), "first.txt" + std::string(68, ' ') + "\r\n");
    EXPECT_EQ(dir.read("first.txt").substr(79, 254), std::string(254, 't'));
}

// Wide characters at 40 columns: the rocket and the check mark take two columns each (as the C
// library says), so Home and a letter over the rocket draw the prompt once and the line right.
TEST(WideCharacters, EditRightAtFortyColumns) {
    e2e::TempDirWithDirections dir;
    e2e::Session s(dir, 25, 40);
    ASSERT_TRUE(s.wait_for(" > ")) << s.screen();
    s.send("\xF0\x9F\x9A\x80\xE2\x9C\x85\xE4\xB8\xAD");  // U+1F680 U+2705 U+4E2D
    ASSERT_TRUE(s.wait_for(" > \xF0\x9F\x9A\x80\xE2\x9C\x85\xE4\xB8\xAD")) << s.screen();
    s.send("\x1b[HX");
    ASSERT_TRUE(s.wait_for(" > X\xE2\x9C\x85\xE4\xB8\xAD")) << s.screen();
    s.settle();
    const std::string screen = s.screen();
    std::size_t prompts = 0;
    for (std::size_t at = screen.find(" > "); at != std::string::npos; at = screen.find(" > ", at + 1)) ++prompts;
    EXPECT_EQ(prompts, 1U) << screen;
    EXPECT_EQ(s.cursor_col(), 4) << "after the X, on the check mark";
    s.send("\r");
    EXPECT_TRUE(s.wait_until([&](const e2e::Session&) { return dir.exists("X\xE2\x9C\x85\xE4\xB8\xAD"); }))
        << "the test file is named as the line stands";
}
