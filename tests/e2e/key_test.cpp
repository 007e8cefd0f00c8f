// The key part (--key) and the key file: typed at a terminal and piped, each kind's refusals,
// the answer-file round trips, the key file's name and the ways its writing can fail, and the
// example with a key.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "flow.hpp"
#include "harness/harness.hpp"
#include "support/case_name.hpp"

namespace {

using testing::HasSubstr;
using testing::Not;

// Puts --key right after the program's path and appends `more` behind it, so with_key({"-a",
// "t.ans"}) runs the binary with --key -a t.ans. `more` is taken by value, so callers can pass a
// braced list or nothing.
std::vector<std::string> with_key(std::vector<std::string> more = {}) {
    std::vector<std::string> command{e2e::binary(), "--key"};
    command.insert(command.end(), more.begin(), more.end());
    return command;
}

// Ends every line with a newline, the last one included, so results can be joined with + and still
// count one answer per line. An empty string becomes a blank line, which counts as an answer too,
// and an empty list gives an empty string.
std::string lines(const std::vector<std::string>& each) {
    std::string out;
    for (const std::string& line : each) out += line + "\n";
    return out;
}

std::string refused(int line, const std::string& answer, const std::string& why) {
    return "zuftest: input line " + std::to_string(line) + ": '" + answer + "' " + why + "; asked again\n";
}

// These three reasons are the wording of piped runs. At a terminal the same refusals read
// differently, as TypedAtATerminal checks.
const std::string kNotTrueFalse = "is not T or F";
// Shared by multiple choice and matching, which both take a label or a number.
const std::string kNotAnAnswer = "is not the label or number of one answer";
const std::string kNotPoints = "is not a whole number from 0 to 32767";

// A small test with an item of every kind, one a line from the name on (31 lines).
const std::string kTest = lines({"t.txt",
                                 "n",
                                 "n",  //
                                 "y",
                                 "The sun is a star.",
                                 "n",  // true/false
                                 "y",
                                 "Largest planet?",
                                 "2",
                                 "Mars",
                                 "Jupiter",
                                 "n",  // multiple choice
                                 "y",
                                 "1",
                                 "cat",
                                 "meows",
                                 "dog",
                                 "barks",
                                 "n",
                                 "n",  // matching
                                 "y",
                                 "Water is made of hydrogen and",
                                 "n",  // completion
                                 "y",
                                 "Name a gas.",
                                 "n",  // short answer
                                 "y",
                                 "1",
                                 "Explain rain.",
                                 "n",
                                 "2"});  // essay

// What its key part's answers give, when every one is accepted.
const std::string kKeyFile = support::join_crlf({"ANSWER KEY",
                                                 " ",  //
                                                 "TRUE/FALSE: 1 point each, 1 point",
                                                 " ",
                                                 "1. True (1 point)",
                                                 " ",  //
                                                 "MULTIPLE CHOICE: 2 points each, 2 points",
                                                 " ",
                                                 "1. B. Jupiter (2 points)",
                                                 " ",  //
                                                 "MATCHING",
                                                 " ",
                                                 "1. B. barks",
                                                 "2. A. meows",
                                                 " ",  //
                                                 "COMPLETION",
                                                 " ",
                                                 "1. oxygen",
                                                 " ",  //
                                                 "SHORT ANSWER",
                                                 " ",
                                                 "1. (no key)",
                                                 " ",  //
                                                 "ESSAY: 5 points each, 5 points",
                                                 " ",
                                                 "Water falls from clouds. (5 points)",
                                                 " ",  //
                                                 "TOTAL: 8 points"});
// Each kind starts with its points: indexes 0-1 are true/false, 2-3 multiple choice, 4-6 matching,
// 7-8 completion, 9-10 short answer and 11-12 essay. Points of 0 leave the points out of that
// kind's head, so the total is 1 + 2 + 5 = 8. The empty string at 10 gives "(no key)". Matching is
// answered crosswise, once by number and once by label: "2" gives cat B. barks, "A" gives dog A.
// meows. Tests call key_from with these indexes, so inserting an entry shifts them all.
const std::vector<std::string> kKey = {
    "1", "t", "2", " b ", "0", "2", "A", "0", "oxygen", "0", "", "5", "Water falls from clouds."};
// Must stay below kKey: objects at namespace scope in one file are initialised from top to bottom,
// and this one reads kKey while it is being built.
const std::string kKeyLines = lines(kKey);
// The key part's lines from the one of that index on.
std::string key_from(std::size_t first) { return lines({kKey.begin() + static_cast<long>(first), kKey.end()}); }

// Gives the test file that the same answers produce without --key, made in a folder of its own so
// that nothing of the caller's is touched. Comparing with it shows that the key part leaves the
// test file alone. It uses EXPECT because the ASSERT macros only work in functions that return
// void.
std::string test_file_of(const std::string& answers) {
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    const e2e::Finished run = e2e::run_piped(dir, answers);
    EXPECT_EQ(run.status, 0) << run.err;
    return dir.read("t.txt");
}

// Compares the whole key file, and the test file against a run without --key, but only looks for
// pieces of the transcript. The pieces show that piped answers are echoed after the prompt exactly
// as given, so " b " keeps its blanks there although it is accepted as B.
TEST(KeyPart, PipedWritesTheKeyFileBesideAnUnchangedTestFile) {
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    const e2e::Finished run = e2e::run_command(dir, with_key(), kTest + kKeyLines);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(dir.read("t-key.txt"), kKeyFile);
    EXPECT_EQ(dir.read("t.txt"), test_file_of(kTest));
    // Each kind under its own head, its items shown with their numbers, before the farewell.
    for (const std::string& shown : std::vector<std::string>{
             "ANSWER KEY: TRUE/FALSE\n", "How many points is each statement worth? (0 for none)\n > 1\n",
             "\n1. The sun is a star.\nIs it true or false? (T or F)\n > t\n",
             "\n1. Largest planet?\nA. Mars\nB. Jupiter\nWhich answer is right? (its label or number)\n >  b \n",
             "The answers:\nA. meows\nB. barks\n\n1. cat\nWhich answer matches it? (its label or number)\n > 2\n",
             "\n1. Water is made of hydrogen and\nWhich word or phrase completes it?\n > oxygen\n",
             "\nExplain rain.\nWhat should a good answer say?\n > Water falls from clouds.\n" + flow::kFarewell})
        EXPECT_THAT(run.out, HasSubstr(shown));
}

// For every kind a key of nothing but spaces is no key, as an empty line is, and the spaces
// around a key are no part of it.
TEST(KeyPart, TakesAKeyOfSpacesForNoKeyAndDropsTheSpacesAroundOne) {
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    const std::string keys =
        lines({"1", "   ", "2", " \t ", "0", "  ", " 1 ", "0", "  oxygen\t ", "0", "   ", "5", "  "});
    const e2e::Finished run = e2e::run_command(dir, with_key(), kTest + keys);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(dir.read("t-key.txt"), support::join_crlf({"ANSWER KEY",
                                                         " ",  //
                                                         "TRUE/FALSE: 1 point each, 1 point",
                                                         " ",
                                                         "1. (no key) (1 point)",
                                                         " ",  //
                                                         "MULTIPLE CHOICE: 2 points each, 2 points",
                                                         " ",
                                                         "1. (no key) (2 points)",
                                                         " ",  //
                                                         "MATCHING",
                                                         " ",
                                                         "1. (no key)",
                                                         "2. A. meows",
                                                         " ",  //
                                                         "COMPLETION",
                                                         " ",
                                                         "1. oxygen",
                                                         " ",  //
                                                         "SHORT ANSWER",
                                                         " ",
                                                         "1. (no key)",
                                                         " ",  //
                                                         "ESSAY: 5 points each, 5 points",
                                                         " ",
                                                         "(no key) (5 points)",
                                                         " ",  //
                                                         "TOTAL: 8 points"}));
}

// Each kind's refusals: reported with their line, asked again, and then the answer that fits.
struct RefusalCase {
    // Identifies the case in failure messages, through PrintTo.
    const char* name;
    std::string key_lines;
    // The whole of stderr, not a part of it: one refused() report for each refusal, in input
    // order.
    std::string err;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefusalCase. Without it a failure would show the struct as raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class KeyRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(KeyRefusals, AreReportedAndAskedAgain) {
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    const e2e::Finished run = e2e::run_command(dir, with_key(), kTest + GetParam().key_lines);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, GetParam().err);
    // The same file in every case: once the refusals are over, the accepted answers are those of
    // kKey, so a refused answer that left a trace or shifted a later one would show here.
    EXPECT_EQ(dir.read("t-key.txt"), kKeyFile);
}

// The key part's lines start at line 32 of the input.
INSTANTIATE_TEST_SUITE_P(
    Kinds, KeyRefusals,
    testing::Values(RefusalCase{"Points", lines({"-1", "x 1"}) + key_from(1),
                                refused(32, "-1", kNotPoints) + refused(33, "x", kNotPoints)},
                    RefusalCase{"TrueFalse", lines({"1", "yes", " x"}) + key_from(1),
                                refused(33, "yes", kNotTrueFalse) + refused(34, " x", kNotTrueFalse)},
                    RefusalCase{"MultipleChoice", lines({"1", "t", "2", "C", "3", "B."}) + key_from(3),
                                refused(35, "C", kNotAnAnswer) + refused(36, "3", kNotAnAnswer) +
                                    refused(37, "B.", kNotAnAnswer)},
                    RefusalCase{"Matching", lines({"1", "t", "2", " b ", "0", "C", "0"}) + key_from(5),
                                refused(37, "C", kNotAnAnswer) + refused(38, "0", kNotAnAnswer)}),
    support::CaseName());

// The same answers through a pseudo-terminal, with the short option -k. The first questions are
// answered one at a time to see each refusal on the screen, and the rest is sent in one go. Both
// files must match those of the piped runs.
TEST(KeyPart, TypedAtATerminal) {
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    e2e::Session s(dir, 25, 80, {"-k"});
    flow::name_test_file(s, "t.txt");
    // name_test_file has already typed the name, so the first line of kTest is cut off. Sent
    // again, it would answer the next question and shift all that follow.
    std::string answers = kTest.substr(kTest.find('\n') + 1);
    // The Enter key sends a carriage return, not a newline.
    for (char& c : answers)
        if (c == '\n') c = '\r';
    s.send(answers);
    // Each wait comes before the next answer is typed, so the screen is checked while the question
    // or message is still on it.
    ASSERT_TRUE(s.wait_for("ANSWER KEY: TRUE/FALSE")) << s.screen();
    ASSERT_TRUE(s.wait_for("How many points is each statement worth? (0 for none)")) << s.screen();
    s.send("1\r");
    ASSERT_TRUE(s.wait_for("1. The sun is a star.")) << s.screen();
    s.send("maybe\r");
    ASSERT_TRUE(s.wait_for("That answer is not T or F.")) << s.screen();
    s.send("T\r");
    ASSERT_TRUE(s.wait_for("ANSWER KEY: MULTIPLE CHOICE")) << s.screen();
    s.send("2\r");
    ASSERT_TRUE(s.wait_for("B. Jupiter")) << s.screen();
    s.send("Z\r");
    ASSERT_TRUE(s.wait_for("That answer does not name one of the answers.")) << s.screen();
    // Indexes 0 to 2 were typed above ("1", "T", "2"), so the rest starts at " b ", the answer to
    // the question that "Z" has left open. The "T" typed for kKey's "t" gives the same key file.
    std::string rest = key_from(3);
    for (char& c : rest)
        if (c == '\n') c = '\r';
    s.send(rest);
    // At a terminal the program waits for a key before it ends, so the test has to press one
    // before wait_exit can see the exit status.
    ASSERT_TRUE(s.wait_for("<-Press any key to quit->")) << s.screen();
    s.send("q");
    ASSERT_EQ(s.wait_exit(), 0) << s.screen();
    EXPECT_EQ(dir.read("t-key.txt"), kKeyFile);
    EXPECT_EQ(dir.read("t.txt"), test_file_of(kTest));
    // "asked again" belongs to the reports of piped runs. Someone at the terminal sees the refusal
    // as a message on the screen instead.
    EXPECT_THAT(s.output(), Not(HasSubstr("asked again")));
}

// A run without items asks nothing and says so in the key file.
TEST(KeyPart, WithoutItemsAsksNothing) {
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    const e2e::Finished run =
        e2e::run_command(dir, with_key(), lines({"t.txt", "y", "Biology", "Cells", "May"}) + flow::decline_from(1));
    ASSERT_EQ(run.status, 0) << run.err;
    // The key file opens with the test's own heading lines. "ANSWER KEY" stands in the file even
    // without items, while the transcript must not show it, since no key question was asked.
    EXPECT_EQ(dir.read("t-key.txt"), support::join_crlf({"Biology" + std::string(68, ' ') + "May", "Cells", " ", " ",
                                                         "ANSWER KEY", " ", "This test has no items."}));
    EXPECT_THAT(run.out, Not(HasSubstr("ANSWER KEY")));
}

// A test worth one point says so in the singular wherever it gives its total, and versions
// too; the export's question is worth the one point.
TEST(KeyPart, OnePointTotalOnEveryRendering) {
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    const e2e::Finished run = e2e::run_command(
        dir, with_key({"--html", "--moodle-xml", "--versions=2", "--seed=1"}),
        lines({"t.txt", "n", "n", "y", "The sun is a star.", "n"}) + flow::decline_from(3) + lines({"1", "T"}));
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* key : {"t-key.txt", "t-A-key.txt", "t-B-key.txt"})
        EXPECT_THAT(dir.read(key), HasSubstr("\r\nTOTAL: 1 point\r\n")) << key;
    for (const char* page : {"t-key.html", "t-A-key.html", "t-B-key.html"})
        EXPECT_THAT(dir.read(page), HasSubstr("<p class=\"key-total\">TOTAL: 1 point</p>")) << page;
    for (const char* page : {"t.html", "t-A.html", "t-B.html"})
        EXPECT_THAT(dir.read(page), HasSubstr("<span class=\"score\">/ 1</span>")) << page;
    EXPECT_THAT(dir.read("t.xml"), HasSubstr("<defaultgrade>1</defaultgrade>"));
}

// A changed directions header builds no test: no key part, no key file.
TEST(KeyPart, NoneWhenTheDirectionsHeaderWasChanged) {
    e2e::TempDir dir;
    std::string changed = e2e::default_directions();
    // Swaps one character for another that is sure to differ, whatever the first one is. The
    // length stays the same, so the change has to be noticed by content.
    changed.front() = changed.front() == 'X' ? 'Y' : 'X';
    dir.write(flow::kDirections, changed);
    const e2e::Finished run = e2e::run_command(dir, with_key(), kTest + kKeyLines);
    EXPECT_EQ(run.status, 0) << run.err;
    // The whole transcript, so no question was asked even though a full set of answers was waiting
    // on stdin. The run still ends with status 0.
    EXPECT_EQ(run.out, flow::banner_transcript() + flow::kChanged + flow::kFarewell);
    EXPECT_FALSE(dir.exists("t.txt"));
    EXPECT_FALSE(dir.exists("t-key.txt"));
}

// ---------------------------------------------------------------------------------------------
// The answers file keeps the key part's lines after the test's.

TEST(KeyRoundTrip, RecordedWithKeyReplaysWithoutIt) {
    // t.ans does not exist at first, so the first run creates it from the piped answers. The
    // second run gets an empty stdin and must take every answer from that file.
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    const e2e::Finished recorded = e2e::run_command(dir, with_key({"-a", "t.ans"}), kTest + kKeyLines);
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    ASSERT_EQ(dir.read("t.ans"), kTest + kKeyLines);
    EXPECT_EQ(dir.read("t-key.txt"), kKeyFile);
    // Removed so that the check after the replay can tell whether the second run wrote a key file.
    ASSERT_EQ(::unlink(dir.file("t-key.txt").c_str()), 0);

    const e2e::Finished replayed = e2e::run_command(dir, {e2e::binary(), "-a", "t.ans"}, "");
    EXPECT_EQ(replayed.status, 0);
    EXPECT_EQ(replayed.err, "zuftest: t.ans: 13 lines were not used, from line 32 on\n");
    EXPECT_EQ(dir.read("t.txt"), test_file_of(kTest));
    EXPECT_FALSE(dir.exists("t-key.txt"));
    EXPECT_EQ(dir.read("t.ans"), kTest + kKeyLines);
}

TEST(KeyRoundTrip, KeyAddedToAFileRecordedWithoutIt) {
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    dir.write("t.ans", kTest);
    const e2e::Finished run = e2e::run_command(dir, with_key({"-a", "t.ans"}), kKeyLines);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(dir.read("t.ans"), kTest + kKeyLines);
    EXPECT_EQ(dir.read("t-key.txt"), kKeyFile);
    EXPECT_EQ(dir.read("t.txt"), test_file_of(kTest));

    // And the whole file replays with the key, from the file or from a pipe.
    for (const bool piped : {false, true}) {
        // A folder of its own for each pass, so the key file checked below cannot be one left by
        // the run above or by the other pass.
        SCOPED_TRACE(piped ? "piped" : "from the answers file");
        e2e::TempDir again;
        e2e::put_default_directions(again);
        again.write("t.ans", kTest + kKeyLines);
        const e2e::Finished replay = piped ? e2e::run_command(again, with_key(), kTest + kKeyLines)
                                           : e2e::run_command(again, with_key({"-a", "t.ans"}), "");
        EXPECT_EQ(replay.status, 0) << replay.err;
        EXPECT_EQ(replay.err, "");
        EXPECT_EQ(again.read("t-key.txt"), kKeyFile);
    }
}

// ---------------------------------------------------------------------------------------------
// The key file's name and its writing.

TEST(KeyFile, AnExistingOneIsKeptAsItsBackup) {
    // Only one backup is kept: the older key replaces what t-key.txt~ held, and "the oldest key"
    // is gone.
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    dir.write("t-key.txt", "an older key\r\n");
    dir.write("t-key.txt~", "the oldest key\r\n");
    const e2e::Finished run = e2e::run_command(dir, with_key(), kTest + kKeyLines);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(dir.read("t-key.txt"), kKeyFile);
    EXPECT_EQ(dir.read("t-key.txt~"), "an older key\r\n");
}

// A folder where the key file would go is found as the test file's name is chosen: the name is
// asked for again, before anything is typed.
TEST(KeyFile, AFolderOfItsNameHasTheTestFilesNameAskedAgain) {
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    ASSERT_EQ(::mkdir(dir.file("s-key.txt").c_str(), 0755), 0);
    const e2e::Finished run = e2e::run_command(dir, with_key(), "s.txt\n" + kTest + kKeyLines);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, refused(1, "s.txt", "would have a file written beside it over the folder 's-key.txt'"));
    EXPECT_THAT(run.out, HasSubstr("A file written beside that test file would replace a folder: s-key.txt\n"));
    EXPECT_FALSE(dir.exists("s.txt"));
    EXPECT_EQ(dir.read("t.txt"), test_file_of(kTest)) << "the test file is whole";
    EXPECT_TRUE(dir.exists("t-key.txt"));
}

// A test file whose key file would be the answers file or the directions file is refused:
// typed, it is asked for again; named by the answers file, the run is refused.
TEST(KeyFile, ThatWouldBeTheAnswersOrTheDirectionsFileIsRefused) {
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    // The key file of "a.txt" is "a-key.txt", and that of "d", which has no extension, is "d-key".
    // Both are links here, so comparing names alone would not find the clash: the program has to
    // see which file the name leads to.
    ASSERT_EQ(::symlink("t.ans", dir.file("a-key.txt").c_str()), 0);
    ASSERT_EQ(::symlink(flow::kDirections.c_str(), dir.file("d-key").c_str()), 0);
    const e2e::Finished typed =
        e2e::run_command(dir, with_key({"-a", "t.ans"}), lines({"a.txt", "d", "t.txt"}) + flow::decline_from(0));
    ASSERT_EQ(typed.status, 0) << typed.err;
    EXPECT_EQ(typed.err,
              "zuftest: input line 1: 'a.txt' would have the answers file written beside it; asked again\n"
              "zuftest: input line 2: 'd' would have the directions file written beside it; asked again\n");
    EXPECT_THAT(typed.out, HasSubstr("A file written beside that test file would be the answers file."));
    EXPECT_THAT(typed.out, HasSubstr("A file written beside that test file would be the directions file."));
    // Only the accepted name is recorded. A refused one in the file would stop a later replay, as
    // the last part of this test shows.
    EXPECT_EQ(dir.read("t.ans"), "t.txt\n" + flow::decline_from(0));
    EXPECT_FALSE(dir.exists("a.txt"));

    // Without --key nothing is written beside it, and the name is taken.
    const e2e::Finished plain = e2e::run_command(dir, {e2e::binary()}, "d\n" + flow::decline_from(0));
    EXPECT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(dir.read("d"), "");

    dir.write("a.ans", "d\n");
    const e2e::Finished resumed = e2e::run_command(dir, with_key({"-a", "a.ans"}), "");
    // A name from the answers file cannot be asked for again, so the run ends with status 2, and
    // the message names the file and its line instead of an input line.
    EXPECT_EQ(resumed.status, 2);
    EXPECT_EQ(resumed.err, "zuftest: a.ans line 1: 'd' would have the directions file written beside it\n");
    // Nothing was written through the d-key link in any of the three runs.
    EXPECT_EQ(dir.read(flow::kDirections), e2e::default_directions());
}

// ---------------------------------------------------------------------------------------------
// The example: the biology quiz with its key part.

std::string example(const std::string& name) {
    // Opened in binary so that the CR LF line ends are compared byte for byte. A file that cannot
    // be opened fails the test by name and gives an empty string.
    std::ifstream f(std::string(ZUFTEST_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
    EXPECT_TRUE(f) << name;
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

TEST(KeyExample, GivesItsTestFileAndItsKeyFile) {
    const std::string answers = example("biology-with-key.ans");
    for (const bool piped : {false, true}) {
        SCOPED_TRACE(piped ? "piped" : "from the answers file");
        e2e::TempDir dir;
        e2e::put_default_directions(dir);
        // Written in both passes, though only the second names it on the command line. There the
        // last check shows that replaying a complete answers file leaves it unchanged.
        dir.write("bio.ans", answers);
        const e2e::Finished run = piped ? e2e::run_command(dir, with_key(), answers)
                                        : e2e::run_command(dir, with_key({"--answers", "bio.ans"}), "");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(dir.read("biology.txt"), example("biology.txt"));
        EXPECT_EQ(dir.read("biology-key.txt"), example("biology-key.txt"));
        EXPECT_EQ(dir.read("bio.ans"), answers);
    }
}

}  // namespace
