// The exports for learning platforms (--gift, --moodle-xml) from the built program: their names
// beside the test file, the items they leave out and the run's status, how their files are
// written, and the biology example's exports. What their readers find is tested in
// tests/exports.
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

namespace {

using testing::HasSubstr;

// The status a run ends with when an export had to leave items out; the files are written all the
// same, so the tests below look at both.
constexpr int kLeftOutStatus = 3;

// The program's own path goes first, because run_command takes command[0] as the program and the
// rest as its arguments.
std::vector<std::string> zuftest(const std::vector<std::string>& args) {
    std::vector<std::string> command{e2e::binary()};
    command.insert(command.end(), args.begin(), args.end());
    return command;
}

// The last line gets its newline too, so the final answer reaches the program as a complete line:
// {"a", "b"} gives "a\nb\n".
std::string lines(const std::vector<std::string>& each) {
    std::string out;
    for (const std::string& line : each) out += line + "\n";
    return out;
}

// A small test with an item of every kind, without its key.
const std::string kTest = lines({"t.txt",
                                 "n",
                                 "n",
                                 "y",
                                 "The sun is a star.",
                                 "n",
                                 "y",
                                 "Largest planet?",
                                 "2",
                                 "Mars",
                                 "Jupiter",
                                 "n",
                                 "y",
                                 "1",
                                 "cat",
                                 "meows",
                                 "dog",
                                 "barks",
                                 "n",
                                 "n",
                                 "y",
                                 "Water is made of hydrogen and",
                                 "n",
                                 "y",
                                 "Name a gas.",
                                 "n",
                                 "y",
                                 "1",
                                 "Explain rain.",
                                 "n",
                                 "2"});

// What an export of it leaves out: the kinds that cannot go without a key.
std::string left_out_of(const std::string& name) {
    // The three reports stand in the order in which kTest enters the items. They are compared as
    // one exact text, so a changed order or an extra line fails the test.
    return "zuftest: " + name + ": true/false 1 left out: it has no key\n" + "zuftest: " + name +
           ": multiple choice 1 left out: it has no key\n" + "zuftest: " + name +
           ": matching section 1 left out: statement 1 has no key\n";
}

// Its GIFT file: the items that need no key, the completion and the short answer as essay
// questions.
const std::string kGift =
    "::Completion directions::[plain]COMPLETION\\: In this section you are to write the word, phrase, or "
    "expression which best completes the statement.  Write your answers in the blanks.\n"
    "\n"
    "::Completion 1::[plain]Water is made of hydrogen and ______________________. {}\n"
    "\n"
    "::Short answer directions::[plain]SHORT ANSWER\\: Write the correct answer in the space provided under each "
    "item.\n"
    "\n"
    "::Short answer 1::[plain]Name a gas. {}\n"
    "\n"
    "::Essay directions::[plain]Essay\\: In paragraph form, in the lines below, answer the following essay "
    "question.\n"
    "\n"
    "::Essay 1::[plain]Explain rain. {}\n";

TEST(Exports, WithoutTheKeyLeaveOutWhatNeedsItAndSaySo) {
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // With both options the GIFT reports are expected before the XML ones, and each file repeats
    // the whole list under its own name.
    for (const Case& c : {Case{{"--gift"}, left_out_of("t.gift")}, Case{{"--moodle-xml"}, left_out_of("t.xml")},
                          Case{{"--gift", "--moodle-xml"}, left_out_of("t.gift") + left_out_of("t.xml")}}) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        // A new folder for each case, so that a file from the case before cannot pass for one this
        // run wrote.
        e2e::TempDir dir;
        e2e::put_default_directions(dir);
        const e2e::Finished run = e2e::run_command(dir, zuftest(c.args), kTest);
        EXPECT_EQ(run.status, kLeftOutStatus);
        EXPECT_EQ(run.err, c.err);
        // The expected messages also tell which files must be there: with --gift alone they name
        // t.gift and not t.xml, so the first has to exist and the second must not.
        EXPECT_EQ(dir.exists("t.gift"), c.err.find("t.gift") != std::string::npos);
        EXPECT_EQ(dir.exists("t.xml"), c.err.find("t.xml") != std::string::npos);
        // Without --key no key file may appear, even though the run reports missing keys.
        EXPECT_FALSE(dir.exists("t-key.txt"));
        if (dir.exists("t.gift")) {
            EXPECT_EQ(dir.read("t.gift"), kGift);
        }
    }
}

// Moodle stops a whole import at a multiple-choice question with one possible answer, so the
// XML leaves it out and the run says so, as the GIFT file does.
TEST(Exports, LeaveOutAChoiceOfOneAnswerAndSaySo) {
    const std::string test = lines({"t.txt", "n", "n", "n", "y", "Only?", "1", "Yes", "n", "n", "n", "n", "n"});
    for (const std::string format : {"gift", "xml"}) {
        e2e::TempDir dir;
        e2e::put_default_directions(dir);
        const e2e::Finished run = e2e::run_command(
            dir, zuftest({"--key", format == "gift" ? "--gift" : "--moodle-xml"}), test + lines({"1", "A"}));
        EXPECT_EQ(run.status, kLeftOutStatus);
        const std::string why =
            format == "gift" ? "which GIFT reads as a short answer" : "and Moodle needs at least two";
        EXPECT_EQ(run.err, "zuftest: t." + format + ": multiple choice 1 left out: one possible answer, " + why + "\n");
        EXPECT_THAT(dir.read("t." + format), testing::Not(HasSubstr("Only?")));
    }
}

TEST(Exports, TheirLinesShowTheFileNameSafely) {
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    // The name holds ESC and BEL, which together form a terminal's set-title sequence. Printed
    // raw, it would act on the terminal instead of showing.
    const std::string name = "t\x1b]0;x\x07.txt";
    // kTest is cut from its first newline on, which drops "t.txt" but keeps the line's end, so the
    // odd name becomes the first answer.
    const e2e::Finished run = e2e::run_command(dir, zuftest({"--gift"}), name + kTest.substr(kTest.find('\n')));
    EXPECT_EQ(run.status, kLeftOutStatus);
    // In the message the control bytes stand in caret form, ESC as ^[ and BEL as ^G; the printable
    // "]0;x" between them is unchanged.
    EXPECT_EQ(run.err, left_out_of("t^[]0;x^G.gift"));
    // On disk the name keeps its raw bytes; only the message is altered.
    EXPECT_EQ(dir.read("t\x1b]0;x\x07.gift"), kGift);
}

TEST(Exports, AnExistingFileIsKeptAsItsBackupAndAFolderHasTheNameAskedAgain) {
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    dir.write("t.gift", "older\n");
    ASSERT_EQ(::mkdir(dir.file("s.xml").c_str(), 0755), 0);
    const e2e::Finished run = e2e::run_command(dir, zuftest({"--gift", "--moodle-xml"}), "s.txt\n" + kTest);
    EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1),
              "zuftest: input line 1: 's.txt' would have a file written beside it over the folder 's.xml'; "
              "asked again\n");
    EXPECT_FALSE(dir.exists("s.txt"));
    EXPECT_EQ(dir.read("t.gift"), kGift);
    EXPECT_EQ(dir.read("t.gift~"), "older\n");
    EXPECT_TRUE(dir.exists("t.xml"));
}

// A test file whose export would be the answers file is refused as its name is chosen.
TEST(Exports, ThatWouldBeTheAnswersFileAreRefused) {
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    // The test file a.txt would be exported to a.xml, the very name that -a gives to the answers
    // file. The second name, b.txt, is then accepted, and decline_from(0) answers "n" to all eight
    // offers.
    const e2e::Finished run = e2e::run_command(dir, zuftest({"--moodle-xml", "-a", "a.xml"}),
                                               lines({"a.txt", "b.txt"}) + flow::decline_from(0));
    // The refusal does not count as an error: the run goes on and ends with 0, as a test without
    // items leaves nothing out.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "zuftest: input line 1: 'a.txt' would have the answers file written beside it; asked again\n");
    EXPECT_TRUE(dir.exists("b.xml"));
    EXPECT_FALSE(dir.exists("a.txt"));
}

TEST(Exports, TheirOptionsTakeNoArgument) {
    // The loop variable is a std::string, not a pointer to the literal, so that + can join texts
    // to it below.
    for (const std::string option : {"--gift", "--moodle-xml"}) {
        e2e::TempDir dir;
        // No input and no directions file are supplied, since the run is expected to stop at its
        // options.
        const e2e::Finished run = e2e::run_command(dir, zuftest({option + "=yes"}));
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "zuftest: option '" + option + "' takes no argument\nTry 'zuftest --help'.\n");
    }
}

// Reads in binary so the comparison is byte for byte. A file that cannot be opened fails the test
// but still returns an empty text, because an ASSERT cannot be used in a function that returns a
// value.
std::string example(const std::string& name) {
    std::ifstream f(std::string(ZUFTEST_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
    EXPECT_TRUE(f) << name;
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(ExportExample, GivesTheBiologyTestsExports) {
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    const e2e::Finished run =
        e2e::run_command(dir, zuftest({"--key", "--gift", "--moodle-xml"}), example("biology-with-key.ans"));
    // With the key recorded nothing is left out, so the status is 0 rather than kLeftOutStatus and
    // the error output is empty.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(dir.read("biology.gift"), example("biology.gift"));
    EXPECT_EQ(dir.read("biology.xml"), example("biology.xml"));
}

}  // namespace
