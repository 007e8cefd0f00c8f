// Start-up: the first run that creates the directions file and waits for a key, the key that
// stays pending for the name question, and the run that finds the protected header changed.
#include <gtest/gtest.h>

#include <string>

#include "flow.hpp"
#include "harness/harness.hpp"
#include "support/case_name.hpp"

namespace {

constexpr int kWhite = 15;
constexpr int kYellow = 11;

const std::string kNoticeStart = "When you are finished, save that text file, and press the";

// Starts a first run (no directions file) and waits until the notice stands and the cursor is
// hidden for the key wait.
void reach_first_run_wait(e2e::Session& s) {
    ASSERT_TRUE(s.wait_for("for this program to continue.")) << s.screen();
    ASSERT_TRUE(s.wait_until([](const e2e::Session& x) { return !x.cursor_visible(); }))
        << "the cursor stays visible during the key wait";
}

TEST(FirstRun, CreatesTheDirectionsFileAndShowsTheNotice) {
    e2e::TempDir dir;
    e2e::Session s(dir);
    reach_first_run_wait(s);

    EXPECT_EQ(dir.read(flow::kDirections), e2e::default_directions());
    EXPECT_EQ(e2e::default_directions().size(), 2239u);

    // Below the banner and its empty row.
    EXPECT_EQ(s.row(17), "A text file has been created in the directory where this program resides.");
    EXPECT_EQ(s.row(18), "Its name is 'change_directions.txt.' If you wish to change the");
    // The line's trailing space is written (it takes the white of the text).
    const int trailing =
        static_cast<int>(std::string("Its name is 'change_directions.txt.' If you wish to change the").size());
    EXPECT_EQ(s.cell(18, trailing).fg, kWhite);
    EXPECT_EQ(s.row(19), "instructions that go on your test, you may do so with this file.");
    EXPECT_EQ(s.row(20), kNoticeStart + " Delete key");
    EXPECT_EQ(s.row(21), "for this program to continue.");

    const int start = static_cast<int>(kNoticeStart.size());
    for (int c = 0; c < start; ++c) EXPECT_EQ(s.cell(20, c).fg, kWhite) << "col " << c;
    // " Delete key " with both of its spaces, in yellow.
    for (int c = start; c < start + 12; ++c) EXPECT_EQ(s.cell(20, c).fg, kYellow) << "col " << c;
    EXPECT_EQ(s.cell(20, start + 11).ch, " ");
    for (int c = 0; c < 29; ++c) EXPECT_EQ(s.cell(21, c).fg, kWhite) << "col " << c;
    EXPECT_EQ(s.cell(17, 0).fg, kWhite);

    // Nothing more comes while no key is pressed.
    s.settle();
    EXPECT_EQ(flow::row_of(s, "What would you like"), -1);
    EXPECT_FALSE(s.cursor_visible());
}

// The key that ends the wait is seen but not read: the name question gets it first.
struct PendingKeyCase {
    const char* name;
    const char* key;
    const char* then_typed;
    const char* screen_row2;  // the marker's row once the key and then_typed are handled
    const char* file_made;
};

void PrintTo(const PendingKeyCase& c, std::ostream* os) { *os << c.name; }

class FirstRunPendingKey : public testing::TestWithParam<PendingKeyCase> {};

TEST_P(FirstRunPendingKey, ActsAsTheFirstKeyOfTheName) {
    const auto& c = GetParam();
    e2e::TempDir dir;
    e2e::Session s(dir);
    reach_first_run_wait(s);
    s.send(c.key);
    // The screen is cleared: the question starts at the top, the cursor visible again.
    ASSERT_TRUE(s.wait_until([](const e2e::Session& x) {
        return x.row(0) == "What would you like to name the file where your test will be saved?";
    })) << s.screen();
    EXPECT_TRUE(s.cursor_visible());
    EXPECT_EQ(s.row(1), "(For ease, you may want to save it in the format name.txt or name.doc)");
    s.send(c.then_typed);
    ASSERT_TRUE(s.wait_for(c.screen_row2)) << s.screen();
    EXPECT_EQ(s.row(2), c.screen_row2);
    EXPECT_EQ(flow::row_of(s, "Created by"), -1);
    s.send("\r");
    ASSERT_TRUE(s.wait_for(flow::offer(0))) << s.screen();
    EXPECT_TRUE(dir.exists(c.file_made));
    EXPECT_EQ(dir.read(c.file_made), "");
    flow::decline_from(s, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, FirstRunPendingKey,
                         testing::Values(PendingKeyCase{"Delete", "\x1b[3~", "t.txt", " > t.txt", "t.txt"},
                                         PendingKeyCase{"Letter", "x", "y.txt", " > xy.txt", "xy.txt"},
                                         PendingKeyCase{"Space", " ", "s.txt", " >  s.txt", " s.txt"}),
                         support::CaseName());

TEST(FirstRun, EnterGivesAnEmptyNameThatIsAskedAgain) {
    e2e::TempDir dir;
    e2e::Session s(dir);
    reach_first_run_wait(s);
    s.send("\r");
    ASSERT_TRUE(s.wait_for(flow::kNeedsAName)) << s.screen();
    ASSERT_TRUE(s.wait_until([](const e2e::Session& x) { return x.row(6) == " >"; })) << s.screen();
    EXPECT_EQ(s.row(0), "What would you like to name the file where your test will be saved?");
    EXPECT_EQ(s.row(2), " >");
    EXPECT_EQ(s.row(3), flow::kNeedsAName);
    EXPECT_EQ(s.row(4), "What would you like to name the file where your test will be saved?");
    EXPECT_EQ(s.row(5), "(For ease, you may want to save it in the format name.txt or name.doc)");
    EXPECT_EQ(s.cursor_row(), 6);
    EXPECT_EQ(s.cursor_col(), 3);
    s.send("t.txt\r");
    ASSERT_TRUE(s.wait_for(flow::offer(0))) << s.screen();
    flow::decline_from(s, 0);
    EXPECT_EQ(dir.read("t.txt"), "");
}

// The user edits the protected header while the notice waits: the run then refuses to build a
// test, and its final wait ends at once on the key that is still pending.
TEST(FirstRun, HeaderEditedDuringTheWaitEndsWithoutAnotherKey) {
    e2e::TempDir dir;
    e2e::Session s(dir);
    reach_first_run_wait(s);
    std::string edited = e2e::default_directions();
    edited.replace(edited.find("Do not"), 6, "Do NOT");
    dir.write(flow::kDirections, edited);
    s.send("x");
    EXPECT_EQ(s.wait_exit(), 0) << s.screen();
    EXPECT_EQ(s.row(0), "File, change_directions.txt was changed in a sensative area,");
    EXPECT_EQ(s.row(1), "please repair or erase!");
    EXPECT_EQ(s.row(2), "Thank you for using the Zuf's Test Duvudeved.");
    EXPECT_EQ(s.row(3), "<-Press any key to quit->");
    EXPECT_EQ(dir.read(flow::kDirections), edited);
}

TEST(FirstRun, ThroughPipesTheNextInputByteStaysForTheName) {
    e2e::TempDir dir;
    const auto run = e2e::run_piped(dir, "t.txt\n" + flow::decline_from(0) + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    std::string want = flow::banner_transcript() +
                       "A text file has been created in the directory where this program resides.\n"
                       "Its name is 'change_directions.txt.' If you wish to change the \n"
                       "instructions that go on your test, you may do so with this file.\n"
                       "When you are finished, save that text file, and press the Delete key \n"
                       "for this program to continue.\n" +
                       flow::kNameQuestion + "t.txt\n";
    for (int i = 0; i < 8; ++i) want += flow::offer_transcript(i, "n");
    want += flow::kFarewell;
    EXPECT_EQ(run.out, want);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(dir.read(flow::kDirections), e2e::default_directions());
    EXPECT_EQ(dir.read("t.txt"), "");
}

TEST(FirstRun, AnExistingFileIsUsedAsItIs) {
    e2e::TempDir dir;
    // Edited direction lines and a few lines after them: nothing of it is rewritten.
    auto lines = flow::split_crlf(e2e::default_directions());
    lines[17] = "Work alone.";
    lines.push_back("an extra line");
    const std::string mine = flow::join_crlf(lines);
    dir.write(flow::kDirections, mine);
    const auto run = e2e::run_piped(dir, "t.txt\nn\ny\n" + flow::decline_from(2) + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find("A text file has been created"), std::string::npos);
    EXPECT_EQ(dir.read(flow::kDirections), mine);
    EXPECT_EQ(dir.read("t.txt"), "Work alone.\r\n  \r\n");
}

// A changed header on a terminal: the banner is cleared away and the message stands at the top.
TEST(ChangedHeader, OnTheTerminalTheMessageReplacesTheBanner) {
    e2e::TempDir dir;
    std::string changed = e2e::default_directions();
    changed[0] = 'O';
    dir.write(flow::kDirections, changed);
    e2e::Session s(dir);
    ASSERT_TRUE(s.wait_for("<-Press any key to quit->")) << s.screen();
    EXPECT_EQ(s.row(0), "File, change_directions.txt was changed in a sensative area,");
    EXPECT_EQ(s.row(1), "please repair or erase!");
    EXPECT_EQ(s.row(2), "Thank you for using the Zuf's Test Duvudeved.");
    EXPECT_EQ(s.row(3), "<-Press any key to quit->");
    EXPECT_EQ(s.row(4), "");
    EXPECT_EQ(flow::row_of(s, "0000"), -1);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(s.cell(r, 0).fg, kWhite) << "row " << r;
    EXPECT_EQ(s.cursor_row(), 4);
    EXPECT_EQ(s.cursor_col(), 0);
    s.send("k");
    EXPECT_EQ(s.wait_exit(), 0);
    EXPECT_EQ(dir.read(flow::kDirections), changed);
}

}  // namespace
