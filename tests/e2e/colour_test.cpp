// Colour every user can read: on a dark background the program's own colours; on a light one
// the terminal's own foreground for the white text and a dark yellow; none under NO_COLOR; no
// escape sequence at all on a terminal that understands none (TERM=dumb or TERM unset).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "flow.hpp"
#include "harness/harness.hpp"
#include "support/case_name.hpp"

namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kDefault = -1;  // the terminal's own foreground
constexpr int kRed = 1;
constexpr int kDarkYellow = 3;
constexpr int kYellow = 11;
constexpr int kLightBlue = 12;
constexpr int kWhite = 15;

const std::string kQuery = "\x1b]11;?";

struct Background {
    const char* name;
    std::vector<std::pair<std::string, std::string>> env;
    std::optional<std::string> answer;  // to the background query; none: unanswered
    bool answers_anything;              // false: not even the device attributes
    bool asks;                          // the program asks the terminal
    bool answers_late;                  // the answer comes only once the first screen stands
    int white;                          // the colour of the text after the title
    int yellow;                         // the highlighted words of the first-run notice
};

void PrintTo(const Background& b, std::ostream* os) { *os << b.name; }

class Colours : public testing::TestWithParam<Background> {};

// A first run: the banner, then the notice with its highlighted words; then the name prompt.
TEST_P(Colours, FollowTheBackground) {
    const Background& b = GetParam();
    e2e::TempDir dir;
    e2e::SessionOptions options;
    options.env = b.env;
    options.background = b.answers_late ? std::nullopt : b.answer;
    options.answer_device_attributes = b.answers_anything;
    e2e::Session s(dir, options);
    ASSERT_TRUE(s.wait_for("Delete key")) << s.screen();
    if (b.answers_late) {
        // As over a slow link: the screen is drawn before the answer, and again after it.
        s.send("\x1b]11;" + *b.answer + "\x1b\\");
        s.wait_until([&](const e2e::Session& now) { return now.cell(1, 40).fg == b.white; });
    }
    s.settle();
    EXPECT_EQ(s.cell(0, 0).fg, kLightBlue);
    EXPECT_EQ(s.cell(2, 3).fg, kRed);
    EXPECT_EQ(s.cell(1, 40).fg, b.white) << "the credit line";
    const int notice = flow::row_of(s, "Delete key");
    const int at = static_cast<int>(s.row(notice).find("Delete key"));
    EXPECT_EQ(s.cell(notice, at).fg, b.yellow);
    EXPECT_EQ(s.cell(notice, 0).fg, b.white);
    EXPECT_EQ(s.output().find(kQuery) != std::string::npos, b.asks);
    s.send("\x1b[3~");
    ASSERT_TRUE(s.wait_for(" > ")) << s.screen();
    EXPECT_EQ(s.pen_fg(), b.white);
    s.send("t.txt\r");
    flow::decline_from(s, 0);
    EXPECT_EQ(s.pen_fg(), kDefault) << "the terminal's own colour is given back";
}

INSTANTIATE_TEST_SUITE_P(
    Backgrounds, Colours,
    testing::Values(
        Background{"Dark", {}, "rgb:0000/0000/0000", true, true, false, kWhite, kYellow},
        Background{"Light", {}, "rgb:ffff/ffff/ffff", true, true, false, kDefault, kDarkYellow},
        Background{"LightGreyWithTwoDigits", {}, "rgb:d0/d0/d0", true, true, false, kDefault, kDarkYellow},
        Background{"LightAnsweringLate", {}, "rgb:ffff/ffff/ffff", false, true, true, kDefault, kDarkYellow},
        Background{"DarkAnsweringLate", {}, "rgb:0000/0000/0000", false, true, true, kWhite, kYellow},
        Background{"Silent", {}, std::nullopt, true, true, false, kWhite, kYellow},
        Background{"SilentAltogether", {}, std::nullopt, false, true, false, kWhite, kYellow},
        Background{
            "LightByColorfgbg", {{"COLORFGBG", "0;15"}}, std::nullopt, true, false, false, kDefault, kDarkYellow},
        Background{"DarkByColorfgbg",
                   {{"COLORFGBG", "15;default;0"}},
                   "rgb:ffff/ffff/ffff",
                   true,
                   false,
                   false,
                   kWhite,
                   kYellow}),
    support::CaseName());

// NO_COLOR: no colour code at all, clearing and the cursor still work.
TEST(NoColor, WritesNoColourCode) {
    e2e::TempDirWithDirections dir;
    e2e::SessionOptions options;
    options.env = {{"NO_COLOR", "1"}};
    options.background = "rgb:ffff/ffff/ffff";
    e2e::Session s(dir, options);
    ASSERT_TRUE(s.wait_for(" > ")) << s.screen();
    s.send("t.txt\r");
    flow::decline_from(s, 0);
    EXPECT_THAT(s.output(), HasSubstr("\x1b[2J"));
    EXPECT_THAT(s.output(), Not(testing::ContainsRegex("\x1b\\[[0-9;]*m")));
    EXPECT_EQ(s.output().find(kQuery), std::string::npos);
    EXPECT_EQ(s.cell(0, 0).fg, kDefault);
}

// A terminal that understands no escape sequence: none is written, editing still works with
// backspace, and the terminal's own erase and kill characters work beside the program's keys.
class DumbTerminal : public testing::TestWithParam<const char*> {};

TEST_P(DumbTerminal, GetsNoEscapeSequence) {
    e2e::TempDir dir;
    e2e::SessionOptions options;
    options.env = {{"TERM", GetParam()}};
    // The terminal's own erase and kill characters: Ctrl+_ and Ctrl+X.
    options.command = {"/bin/sh", "-c", "stty erase '^_' kill '^X' && exec \"$0\"", e2e::binary()};
    e2e::Session s(dir, options);
    ASSERT_TRUE(s.wait_for("Delete key")) << s.screen();
    s.send("x");  // any key ends the notice; it becomes the name's first character
    ASSERT_TRUE(s.wait_for(" > x")) << s.screen();
    s.send("\x1fzz\x18t.tq\x7fxq\bt\r");  // erase, kill, then Backspace and Ctrl+H
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(s.wait_for(flow::offer(i))) << s.screen();
        s.send("n\r");
    }
    ASSERT_TRUE(s.wait_for("<-Press any key to quit->")) << s.screen();
    s.send("q");
    EXPECT_EQ(s.wait_exit(), 0);
    EXPECT_TRUE(dir.exists("t.txt")) << s.screen();
    EXPECT_EQ(s.output().find('\x1b'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Terms, DumbTerminal, testing::Values("dumb", ""),
                         [](const testing::TestParamInfo<const char*>& param_info) {
                             return std::string(*param_info.param == '\0' ? "Unset" : param_info.param);
                         });

// Keys typed before the terminal's answer are kept in order; an answer that comes after the
// first key is recognised and dropped, never typed into an answer.
TEST(BackgroundQuery, KeepsTypeAheadAndDropsALateAnswer) {
    e2e::TempDirWithDirections dir;
    e2e::SessionOptions options;
    options.answer_device_attributes = false;  // the question stays open until the first key
    e2e::Session s(dir, options);
    s.send("a.t");  // before the program has even asked
    ASSERT_TRUE(s.wait_for(" > ")) << s.screen();
    s.send("\x1b]11;rgb:ffff/ffff/ffff\x07xt\x1b]11;rgb:0000/0000/0000\x1b\\\r");
    ASSERT_TRUE(s.wait_for(flow::offer(0))) << s.screen();
    EXPECT_TRUE(dir.exists("a.txt")) << s.screen();
    EXPECT_EQ(s.cell(0, 0).fg, kWhite) << "a late answer changes no colour";
}

// An answer that comes more than a second after the question, even before any key, is dropped
// as well: the colours stay, and the keys after it are typed as they come.
TEST(BackgroundQuery, DropsAnAnswerPastItsTime) {
    e2e::TempDirWithDirections dir;
    e2e::SessionOptions options;
    options.answer_device_attributes = false;
    e2e::Session s(dir, options);
    ASSERT_TRUE(s.wait_for(" > ")) << s.screen();
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    s.send("\x1b]11;rgb:ffff/ffff/ffff\x1b\\b.txt\r");
    ASSERT_TRUE(s.wait_for(flow::offer(0))) << s.screen();
    EXPECT_TRUE(dir.exists("b.txt")) << s.screen();
    EXPECT_EQ(s.cell(1, 40).fg, kWhite) << "an answer past its time changes no colour";
}

}  // namespace

namespace {

// --color: always gives the program's colours whatever NO_COLOR or the background say; never
// gives none; auto is as without the option.
struct ColourOption {
    const char* name;
    const char* option;
    std::vector<std::pair<std::string, std::string>> env;
    std::optional<std::string> background;
    int white;  // the colour of the prompts, kDefault when no colour code is written
    bool codes;
};

void PrintTo(const ColourOption& c, std::ostream* os) { *os << c.name; }

class ColourOptions : public testing::TestWithParam<ColourOption> {};

TEST_P(ColourOptions, DecideTheColours) {
    const ColourOption& c = GetParam();
    e2e::TempDirWithDirections dir;
    e2e::SessionOptions options;
    options.command = {e2e::binary(), c.option};
    options.env = c.env;
    options.background = c.background;
    e2e::Session s(dir, options);
    ASSERT_TRUE(s.wait_for(" > ")) << s.screen();
    s.settle();  // the screen drawn again in the colours the terminal's answer calls for
    EXPECT_EQ(s.pen_fg(), c.white);
    EXPECT_EQ(s.cell(0, 0).fg, c.codes ? kLightBlue : kDefault);
    EXPECT_THAT(s.output(), HasSubstr("\x1b[2J")) << "clearing works in every case";
    s.send("t.txt\r");
    flow::decline_from(s, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Options, ColourOptions,
    testing::Values(ColourOption{"AlwaysOverNoColor", "--color=always", {{"NO_COLOR", "1"}}, {}, kWhite, true},
                    ColourOption{
                        "AlwaysOverALightBackground", "--colour=always", {}, "rgb:ffff/ffff/ffff", kWhite, true},
                    ColourOption{"Never", "--color=never", {}, {}, kDefault, false},
                    ColourOption{"AutoOnALightBackground", "--color=auto", {}, "rgb:ffff/ffff/ffff", kDefault, true}),
    support::CaseName());

}  // namespace

namespace {

// A terminal that understands no escape sequence gets none, not even with --color=always.
TEST(DumbTerminalWithColourAlways, GetsNoEscapeSequence) {
    e2e::TempDirWithDirections dir;
    e2e::SessionOptions options;
    options.env = {{"TERM", "dumb"}};
    options.command = {e2e::binary(), "--color=always"};
    e2e::Session s(dir, options);
    ASSERT_TRUE(s.wait_for(" > ")) << s.screen();
    s.send("t.txt\r");
    flow::decline_from(s, 0);
    EXPECT_EQ(s.output().find('\x1b'), std::string::npos);
}

}  // namespace
