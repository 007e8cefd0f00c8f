// Every way a run can end on a terminal gives the terminal back as it found it: its mode, a
// visible cursor and the default colour; and each way has its exit status. Through pipes, input
// that ends early stops the run with one line on standard error.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "flow.hpp"
#include "harness/harness.hpp"
#include "support/case_name.hpp"

namespace {

using testing::HasSubstr;

// Drives the program to a chosen place, ends it there in a chosen way, and checks what it leaves
// behind. On a terminal a WayOut row pairs a place with a way to end; the test waits for a text on
// the screen before it types, so that the ending strikes at the intended moment, and then compares
// the terminal with its initial state. Through pipes an EarlyEnd row cuts the input at some
// prompt, and the transcript's tail, the error text and the files show where the run stopped.
// Further tests cover an interrupt after a finished section, input that ends at the last key, and
// a closed standard output.
enum class Where { name_prompt, first_run_notice, title_prompt, final_key };
// ctrl_c is typed as a byte into the terminal, while sigterm and sighup are sent to the program as
// signals. The other two are plain input: a key that ends the run normally, and a file name that
// cannot be created.
enum class How { ctrl_c, sigterm, sighup, key, uncreatable_name };

struct WayOut {
    const char* name;
    Where where;
    How how;
    // An end by signal is expected as 128 plus the signal's number, so Ctrl+C, which stands for
    // SIGINT (2), gives 130.
    int status;
};

void PrintTo(const WayOut& w, std::ostream* os) { *os << w.name; }

class TerminalWayOut : public testing::TestWithParam<WayOut> {};

TEST_P(TerminalWayOut, RestoresTheTerminal) {
    const auto& w = GetParam();
    e2e::TempDir dir;
    // A missing directions file is what brings up the first-run notice; the other places need it
    // present to reach the name prompt directly.
    if (w.where != Where::first_run_notice) e2e::put_default_directions(dir);
    e2e::Session s(dir);
    switch (w.where) {
        case Where::name_prompt: ASSERT_TRUE(s.wait_for(" > ")) << s.screen(); break;
        case Where::first_run_notice:
            ASSERT_TRUE(s.wait_for("for this program to continue.")) << s.screen();
            // The notice's text can arrive before the cursor is switched off. Ending the run in
            // between would pass without showing that a hidden cursor is made visible again.
            ASSERT_TRUE(s.wait_until([](const e2e::Session& x) { return !x.cursor_visible(); }));
            break;
        case Where::title_prompt:
            // An ASSERT inside the helper leaves only the helper; this wrapper also ends the test,
            // so that nothing is typed at a wrong prompt.
            ASSERT_NO_FATAL_FAILURE(flow::name_test_file(s, "t.txt"));
            s.send("y\r");
            ASSERT_TRUE(s.wait_for("Title of course   > ")) << s.screen();
            break;
        case Where::final_key:
            ASSERT_TRUE(s.wait_for(" > ")) << s.screen();
            s.send("t.txt\r");
            // The eight offers, 0 to 7, are declined one at a time, each after it has appeared.
            for (int i = 0; i < 8; ++i) {
                ASSERT_TRUE(s.wait_for(flow::offer(i))) << s.screen();
                s.send("n\r");
            }
            ASSERT_TRUE(s.wait_for("<-Press any key to quit->")) << s.screen();
            break;
    }
    switch (w.how) {
        case How::ctrl_c: s.send("\x03"); break;
        case How::sigterm: s.signal(SIGTERM); break;
        case How::sighup: s.signal(SIGHUP); break;
        case How::key: s.send("k"); break;
        // The temporary directory has no exams folder, so the test file cannot be created there.
        case How::uncreatable_name: s.send("exams/t.txt\r"); break;
    }
    EXPECT_EQ(s.wait_exit(), w.status) << s.screen();
    // Read after the exit, so these are the settings that the shell would get back.
    const termios now = s.mode();
    EXPECT_EQ(now.c_lflag, s.initial_mode().c_lflag);
    EXPECT_EQ(now.c_iflag, s.initial_mode().c_iflag);
    EXPECT_EQ(now.c_oflag, s.initial_mode().c_oflag);
    EXPECT_TRUE(s.cursor_visible());
    EXPECT_EQ(s.pen_fg(), -1) << "the text colour was not given back";
    if (w.how == How::uncreatable_name) {
        // The number in the report is the same 2 that the row expects as exit status.
        EXPECT_TRUE(s.wait_for("Runtime error 2 at 0x")) << s.screen();
    }
}

// The Ctrl+C rows cover a plain prompt, a prompt inside a section, a hidden cursor and the wait
// for the last key, since each leaves the terminal in a different state to undo. KeyAtTheFinalWait
// is the ordinary end, with status 0, held to the same checks.
INSTANTIATE_TEST_SUITE_P(
    Ways, TerminalWayOut,
    testing::Values(WayOut{"CtrlCAtTheName", Where::name_prompt, How::ctrl_c, 130},
                    WayOut{"CtrlCInATypedLine", Where::title_prompt, How::ctrl_c, 130},
                    WayOut{"CtrlCWhileTheCursorIsHidden", Where::first_run_notice, How::ctrl_c, 130},
                    WayOut{"CtrlCAtTheFinalKey", Where::final_key, How::ctrl_c, 130},
                    WayOut{"SigtermAtTheName", Where::name_prompt, How::sigterm, 128 + SIGTERM},
                    WayOut{"SigtermWhileTheCursorIsHidden", Where::first_run_notice, How::sigterm, 128 + SIGTERM},
                    WayOut{"SighupInATypedLine", Where::title_prompt, How::sighup, 128 + SIGHUP},
                    WayOut{"StopReport", Where::name_prompt, How::uncreatable_name, 2},
                    WayOut{"KeyAtTheFinalWait", Where::final_key, How::key, 0}),
    support::CaseName());

// Ended after a section, by Ctrl+C or killed outright at the next prompt: what was answered is
// in the test file, because it is handed to the system before the program waits for a key.
TEST(Interrupt, KeepsWhatTheTestFileHoldsSoFar) {
    for (const bool kill : {false, true}) {
        SCOPED_TRACE(kill ? "SIGKILL" : "Ctrl+C");
        e2e::TempDirWithDirections dir;
        e2e::Session s(dir);
        ASSERT_NO_FATAL_FAILURE(flow::name_test_file(s, "t.txt"));
        s.send("y\r");
        for (const char* prompt : {"Title of course   > ", "Test topic        > ", "Date information  > "}) {
            ASSERT_TRUE(s.wait_for(prompt)) << s.screen();
            s.send("x\r");
        }
        ASSERT_TRUE(s.wait_for(flow::offer(1))) << s.screen();
        ASSERT_TRUE(s.wait_for(" > ")) << s.screen();
        if (kill) {
            s.signal(SIGKILL);
        } else {
            s.send("\x03");
        }
        EXPECT_EQ(s.wait_exit(), kill ? 128 + SIGKILL : 130);
        EXPECT_EQ(dir.read("t.txt"), "x" + std::string(68, ' ') + "x\r\nx\r\n \r\n \r\n");
    }
}

// Piped input that ends before the run is over.
struct EarlyEnd {
    const char* name;
    bool first_run;
    std::string input;
    const char* stops_after;   // the transcript ends with this
    const char* test_file;     // its content, or nullptr when none may exist
    std::string refused = {};  // the report of an answer refused on the way, before the last line
};

void PrintTo(const EarlyEnd& e, std::ostream* os) { *os << e.name; }

class EarlyEndOfInput : public testing::TestWithParam<EarlyEnd> {};

TEST_P(EarlyEndOfInput, StopsWithOneLineOnStandardError) {
    const auto& e = GetParam();
    e2e::TempDir dir;
    if (!e.first_run) e2e::put_default_directions(dir);
    // Serves as the existing file that the AtTheConfirmation row names, and in the other rows as a
    // bystander. It has to survive either way.
    dir.write("old.txt", "kept\r\n");
    const auto run = e2e::run_piped(dir, e.input);
    EXPECT_NE(run.status, 0);
    // A shell-style status of 128 or more would mean death by a signal, not an orderly stop.
    EXPECT_LT(run.status, 128) << "ended by a signal";
    // For rows without a refused answer this compares two empty strings. Otherwise the report
    // comes off the front, and the rest has to be the single closing line.
    ASSERT_EQ(run.err.substr(0, e.refused.size()), e.refused);
    const std::string last = run.err.substr(e.refused.size());
    ASSERT_FALSE(last.empty());
    // The first line break has to be the last character, which rules out a second line and an
    // unfinished one alike.
    EXPECT_EQ(last.find('\n'), last.size() - 1) << "[" << run.err << "]";
    EXPECT_THAT(last, HasSubstr("input"));
    const std::string tail = e.stops_after;
    // Guards the subtraction below, which would wrap around if the output were shorter than the
    // expected tail.
    ASSERT_GE(run.out.size(), tail.size());
    EXPECT_EQ(run.out.substr(run.out.size() - tail.size()), tail);
    // An empty string and nullptr differ here: the first expects a file without content, the
    // second no file.
    if (e.test_file != nullptr) {
        EXPECT_EQ(dir.read("t.txt"), e.test_file);
    } else {
        EXPECT_FALSE(dir.exists("t.txt"));
    }
    EXPECT_EQ(dir.read("old.txt"), "kept\r\n");
    // Holds on a first run too, where the program itself has to create the file before it stops.
    EXPECT_EQ(dir.read(flow::kDirections), e2e::default_directions());
}

// The table stores only a pointer into this string, so it has to be defined before the table and
// live as long as the tests.
const std::string kHeaderBlock = "Bio" + std::string(68, ' ') + "May\r\nCells\r\n \r\n \r\n";

INSTANTIATE_TEST_SUITE_P(
    Places, EarlyEndOfInput,
    testing::Values(EarlyEnd{"NoInputAtAll", false, "", " > ", nullptr},
                    EarlyEnd{"AtTheNameOnAFirstRun", true, "", " > ", nullptr},
                    EarlyEnd{"AtTheConfirmation", false, "old.txt\n", flow::kConfirm.c_str(), nullptr},
                    EarlyEnd{"AtTheFirstOffer", false, "t.txt\n", " > ", ""},
                    EarlyEnd{"InsideASection", false, "t.txt\ny\nBio\n", "Test topic        > ", ""},
                    EarlyEnd{"AfterASection", false, "t.txt\ny\nBio\nCells\nMay\n", " > ", kHeaderBlock.c_str()},
                    EarlyEnd{"AtACount", false, "t.txt\nn\nn\nn\nn\nn\nn\nn\ny\n", " > ", ""},
                    EarlyEnd{"AfterARejectedCount", false, "t.txt\nn\nn\nn\nn\nn\nn\nn\ny\nmany\n",
                             "That answer is an invalid answer, try a number.\n > ", "",
                             "zuftest: input line 10: 'many' is not a whole number from -32768 to 32767; asked "
                             "again\n"}),
    support::CaseName());

TEST(EndOfInput, AtTheFinalKeyCountsAsTheKey) {
    for (const bool changed_header : {false, true}) {
        e2e::TempDir dir;
        std::string directions = e2e::default_directions();
        // One changed byte near the start of the directions file makes the program go to its
        // farewell without asking for a name, which is why this round gets no input at all.
        if (changed_header) directions[5] = 'x';
        dir.write(flow::kDirections, directions);
        const auto run = e2e::run_piped(dir, changed_header ? "" : "t.txt\n" + flow::decline_from(0));
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out.substr(run.out.size() - flow::kFarewell.size()), flow::kFarewell);
    }
}

}  // namespace

namespace {

// Started with standard output closed, the program must not let a file it opens take the
// descriptor's place: the screen's text would land in that file.
TEST(ClosedStandardOutput, NeverSendsTheScreenIntoAFile) {
    e2e::TempDir dir;
    // One line for each question of the run, and an empty last line for the final key.
    dir.write("answers.txt", "t.txt\nn\nn\nn\nn\nn\nn\nn\nn\n\n");
    // A shell is needed for ">&-", which closes descriptor 1 before the program starts. The system
    // gives a newly opened file the lowest free number, so the first file opened could become
    // standard output.
    const std::string command = "cd '" + dir.path() + "' && '" + e2e::binary() + "' < answers.txt >&- 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // This directory began empty, so the program wrote the directions itself; screen text that
    // went astray would show up in them.
    EXPECT_EQ(dir.read(flow::kDirections), e2e::default_directions());
    // With every section declined the test file stays empty, so a single stray byte would be
    // noticed.
    EXPECT_EQ(dir.read("t.txt"), "");
}

}  // namespace
