// The command line: --help, --version and usage errors are answered before anything else, with
// their exit statuses, touching no file and writing no escape sequence, on pipes and on a
// terminal; the colour choices are taken and the run goes on as without them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "flow.hpp"
#include "harness/harness.hpp"
#include "support/case_name.hpp"

namespace {

// Starts the built program on command lines it answers and leaves, then on colour choices that let
// a whole run go ahead. A table of cases is fed through pipes by one parameterised test, which
// checks status, both streams and the working folder; a few of the same command lines are repeated
// on a terminal, where the mode matters too. Each run gets a temporary folder of its own, so a
// leftover file can only come from that run. The expected texts are built from one another during
// start-up, so each constant must stay below those it uses and the table below them all.
const std::string kHint = "Try 'zuftest --help'.\n";
const std::string kColourWords = " (auto, always or never)\n" + kHint;

// A command line that is answered without a run.
struct AnsweredCase {
    std::string name;
    std::vector<std::string> args;
    int status;
    // Only a beginning, so the help text can grow without changing the cases.
    std::string out_starts;  // what standard output begins with; empty when it gets nothing
    std::string err;         // standard error, whole
};

// GoogleTest finds this by the argument's namespace, so it must stay beside the struct; failures
// then show the case's name instead of its contents.
void PrintTo(const AnsweredCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> command(const std::vector<std::string>& args) {
    std::vector<std::string> all{e2e::binary()};
    all.insert(all.end(), args.begin(), args.end());
    return all;
}

// Hidden files and backups count too, since directory iteration leaves out only "." and "..".
bool is_empty(const e2e::TempDir& dir) { return std::filesystem::is_empty(dir.path()); }

const std::string kUsage = "Usage: zuftest [OPTION]...\n";
const std::string kVersion = "zuftest " ZUFTEST_VERSION "\n";

const AnsweredCase kAnswered[] = {
    {"Help", {"--help"}, 0, kUsage, ""},
    {"HelpShort", {"-h"}, 0, kUsage, ""},
    {"Version", {"--version"}, 0, kVersion, ""},
    {"VersionShort", {"-V"}, 0, kVersion, ""},
    // The first of --help and --version ends the reading; an error before them counts.
    {"HelpBeforeAnError", {"--help", "--bogus"}, 0, kUsage, ""},
    {"VersionAfterAColour", {"--colour", "never", "-V"}, 0, kVersion, ""},
    {"ErrorBeforeHelp", {"--bogus", "--help"}, 2, "", "zuftest: unknown option '--bogus'\n" + kHint},
    {"UnknownLong", {"--bogus=1"}, 2, "", "zuftest: unknown option '--bogus'\n" + kHint},
    {"UnknownShort", {"-x"}, 2, "", "zuftest: unknown option '-x'\n" + kHint},
    {"UnknownInAGroup", {"-Vx"}, 0, kVersion, ""},
    {"UnknownBeforeInAGroup", {"-xV"}, 2, "", "zuftest: unknown option '-x'\n" + kHint},
    {"NoArgumentTaken", {"--help=yes"}, 2, "", "zuftest: option '--help' takes no argument\n" + kHint},
    {"KeyTakesNoArgument", {"--key=yes"}, 2, "", "zuftest: option '--key' takes no argument\n" + kHint},
    {"ColourValue", {"--color=blue"}, 2, "", "zuftest: invalid argument 'blue' for '--color'" + kColourWords},
    {"ColourValueApart",
     {"--colour", "Never"},
     2,
     "",
     "zuftest: invalid argument 'Never' for '--colour'" + kColourWords},
    {"ColourValueEmpty", {"--color="}, 2, "", "zuftest: invalid argument '' for '--color'" + kColourWords},
    {"ColourMissing", {"--color"}, 2, "", "zuftest: option '--color' needs an argument\n" + kHint},
    {"AnswersMissing", {"-a"}, 2, "", "zuftest: option '-a' needs an argument\n" + kHint},
    {"AnswersEmpty", {"--answers="}, 2, "", "zuftest: option '--answers' needs a file name\n" + kHint},
    {"StrayArgument", {"t.txt"}, 2, "", "zuftest: unexpected argument 't.txt'\n" + kHint},
    {"StrayAfterAColour", {"--color=never", "t.txt"}, 2, "", "zuftest: unexpected argument 't.txt'\n" + kHint},
    {"OptionAfterTheEnd", {"--", "--help"}, 2, "", "zuftest: unexpected argument '--help'\n" + kHint},
    // The print view's options.
    {"HtmlTakesNoArgument", {"--html=yes"}, 2, "", "zuftest: option '--html' takes no argument\n" + kHint},
    {"OdtTakesNoArgument", {"--odt=yes"}, 2, "", "zuftest: option '--odt' takes no argument\n" + kHint},
    {"DocxTakesNoArgument", {"--docx=1"}, 2, "", "zuftest: option '--docx' takes no argument\n" + kHint},
    {"LargePrintTakesNoArgument",
     {"--large-print=1"},
     2,
     "",
     "zuftest: option '--large-print' takes no argument\n" + kHint},
    {"PaperValue",
     {"--html", "--paper=legal"},
     2,
     "",
     "zuftest: invalid argument 'legal' for '--paper' (a4 or letter)\n" + kHint},
    {"PaperMissing", {"--html", "--paper"}, 2, "", "zuftest: option '--paper' needs an argument\n" + kHint},
    {"PaperWithoutHtml",
     {"--paper=a4"},
     2,
     "",
     "zuftest: option '--paper' works only with '--html', '--odt' or '--docx'\n" + kHint},
    {"LargePrintWithoutHtml",
     {"--large-print", "--paper", "letter"},
     2,
     "",
     "zuftest: option '--large-print' works only with '--html', '--odt' or '--docx'\n" + kHint},
    // Bytes that could act on a terminal are shown safely.
    {"EscapeInAnOption", {"--b\x1b[2Jogus"}, 2, "", "zuftest: unknown option '--b^[[2Jogus'\n" + kHint},
    {"LoneByteAsAnOption", {"-\xE9"}, 2, "", "zuftest: unknown option '-\\xE9'\n" + kHint},
    {"ControlInAnArgument",
     {"a\xC2\x9B"
      "b\tc"},
     2,
     "",
     "zuftest: unexpected argument 'a\\xC2\\x9Bb^Ic'\n" + kHint},
};

class Answered : public testing::TestWithParam<AnsweredCase> {};

TEST_P(Answered, ThroughPipesWithItsStatusAndNoFileTouched) {
    const AnsweredCase& c = GetParam();
    e2e::TempDir dir;
    // The input holds a file name and refusals for a whole run, so a program that wrongly went on
    // would have a name to create and the folder check could catch it.
    const e2e::Finished run = e2e::run_command(dir, command(c.args), "t.txt\n" + flow::decline_from(0));
    EXPECT_EQ(run.status, c.status) << run.err;
    // An empty beginning matches any output, so silence needs a comparison of its own.
    if (c.out_starts.empty()) {
        EXPECT_EQ(run.out, "");
    } else {
        EXPECT_EQ(run.out.substr(0, c.out_starts.size()), c.out_starts);
    }
    EXPECT_EQ(run.err, c.err);
    // Searches the text past the compared beginning as well; standard error needs no search, being
    // compared whole.
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
    EXPECT_TRUE(is_empty(dir)) << "a file was made in the folder";
}

INSTANTIATE_TEST_SUITE_P(CommandLines, Answered, testing::ValuesIn(kAnswered), support::CaseName());

TEST(CommandLine, HelpShowsTheOptionsKeysFilesAndStatuses) {
    e2e::TempDir dir;
    const e2e::Finished run = e2e::run_command(dir, command({"--help"}));
    // The line break and spaces around the 2 tie it to the start of an indented line, so a 2
    // elsewhere in the help does not count.
    for (const char* part : {"--answers=FILE", "--color=WHEN", "--colour", "--version", "--key", "--html",
                             "--paper=SIZE", "--large-print", "--no-pdf-header-footer", "Ctrl+W", "Insert",
                             "change_directions.txt", "the test file", "bio-key.txt", "\n  2 ", "128+n"})
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
    // The table compares only the first line of the help; here the short option must give the same
    // text to the last byte.
    EXPECT_EQ(e2e::run_command(dir, command({"-h"})).out, run.out);
}

// On a terminal too: the mode is left as it was and nothing but the text is written, so no
// screen is cleared, no colour set and the terminal is asked nothing.
TEST(CommandLine, OnATerminalNothingButTheTextIsWritten) {
    struct OnTerminal {
        // Without the program's path, unlike the lists given to run_command.
        std::vector<std::string> args;
        int status;
        std::string starts;  // what the terminal shows first
    };
    for (const OnTerminal& c : {OnTerminal{{"--help"}, 0, "Usage: zuftest"}, OnTerminal{{"-V"}, 0, "zuftest "},
                                OnTerminal{{"--bogus"}, 2, "zuftest: unknown option"},
                                OnTerminal{{"t.txt"}, 2, "zuftest: unexpected argument"}}) {
        SCOPED_TRACE(c.args.front());
        e2e::TempDir dir;
        e2e::Session s(dir, 25, 80, c.args);
        // Waiting comes first, so the output and mode read below are those left after the exit.
        ASSERT_EQ(s.wait_exit(), c.status) << s.screen();
        EXPECT_EQ(s.output().find('\x1b'), std::string::npos) << s.output();
        // Both streams arrive here as one, so the errors are looked for in the same place as the
        // help. The beginnings stop before any line end, which a terminal may turn into "\r\n".
        EXPECT_EQ(s.output().substr(0, c.starts.size()), c.starts);
        const termios before = s.initial_mode();
        const termios after = s.mode();
        // The local flags include echo and line-by-line input; left changed, they would spoil the
        // terminal for whatever uses it next.
        EXPECT_EQ(after.c_lflag, before.c_lflag);
        EXPECT_EQ(after.c_iflag, before.c_iflag);
        EXPECT_TRUE(is_empty(dir));
    }
}

// A colour choice only says how a terminal is drawn: a transcript is the same as without it.
TEST(ColourChoice, EveryGoodSpellingRunsWithAPlainTranscript) {
    const std::string input = "t.txt\ny\nA\nB\nC\n" + flow::decline_from(1);
    e2e::TempDirWithDirections plain_dir;
    const e2e::Finished plain = e2e::run_piped(plain_dir, input);
    ASSERT_EQ(plain.status, 0) << plain.err;
    const std::vector<std::vector<std::string>> spellings{{"--color=auto"},
                                                          {"--color=always"},
                                                          {"--color=never"},
                                                          {"--colour=always"},
                                                          {"--color", "never"},
                                                          {"--col=always"},
                                                          {"--color=never", "--color=always"}};
    for (const auto& args : spellings) {
        SCOPED_TRACE(args.front() + (args.size() > 1 ? " " + args.back() : ""));
        e2e::TempDirWithDirections dir;
        const e2e::Finished run = e2e::run_command(dir, command(args), input);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, plain.out);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(dir.read("t.txt"), plain_dir.read("t.txt"));
    }
}

}  // namespace
