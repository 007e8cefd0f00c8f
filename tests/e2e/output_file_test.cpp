// Choosing the test file: free and taken names, the overwrite confirmation, the empty name, and
// names that cannot be created.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "flow.hpp"
#include "harness/harness.hpp"
#include "support/case_name.hpp"

namespace {

using testing::HasSubstr;
using testing::Not;

const std::string kOld = "an older test\r\n";

// What a run writes between the banner and the first offer.
std::string selection_part(const std::string& out) {
    const std::string banner = flow::banner_transcript();
    EXPECT_EQ(out.substr(0, banner.size()), banner);
    const size_t end = out.find(flow::offer(0));
    return out.substr(banner.size(), end == std::string::npos ? std::string::npos : end - banner.size());
}

TEST(OutputFile, AFreeNameIsCreatedEmptyWithoutQuestions) {
    e2e::TempDirWithDirections dir;
    const auto run = e2e::run_piped(dir, "new.txt\n" + flow::decline_from(0) + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(selection_part(run.out), flow::kNameQuestion + "new.txt\n");
    EXPECT_EQ(dir.read("new.txt"), "");
}

TEST(OutputFile, TheNameIsUsedExactlyAsTyped) {
    for (const std::string& name :
         std::vector<std::string>{"my test", "exam", " lead.txt", "trail.txt ", "UPPER.DOC"}) {
        e2e::TempDirWithDirections dir;
        const auto run = e2e::run_piped(dir, name + "\n" + flow::decline_from(0) + "\n");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(dir.exists(name)) << "'" << name << "'";
        EXPECT_EQ(dir.read(name), "") << "'" << name << "'";
        EXPECT_FALSE(dir.exists("exam.txt"));
        EXPECT_FALSE(dir.exists("trail.txt"));
        EXPECT_FALSE(dir.exists("lead.txt"));
    }
}

// Answers to the confirmation for an existing name, and what the dialogue and the files show.
// A yes from the pipe keeps the file replaced as old.txt~ and says so on standard error.
struct Confirmation {
    const char* name;
    std::vector<std::string> answers;  // the answers to the prompt, the last one y/n
    bool overwrite;
    const char* taken = "";  // the line on standard error for the yes
};

void PrintTo(const Confirmation& c, std::ostream* os) { *os << c.name; }

class OverwriteConfirmation : public testing::TestWithParam<Confirmation> {};

TEST_P(OverwriteConfirmation, RepeatsItsPromptUntilYesOrNo) {
    const auto& c = GetParam();
    e2e::TempDirWithDirections dir;
    dir.write("old.txt", kOld);
    std::string input = "old.txt\n";
    for (const auto& a : c.answers) input += a + "\n";
    if (!c.overwrite) input += "fresh.txt\n";
    const auto run = e2e::run_piped(dir, input + flow::decline_from(0) + "\n");
    ASSERT_EQ(run.status, 0) << run.err;

    std::string want = flow::kNameQuestion + "old.txt\n" + flow::kExists + "\n";
    for (const auto& a : c.answers) want += flow::kConfirm + a + "\n";
    if (!c.overwrite) want += "\n" + flow::kNameQuestion + "fresh.txt\n";
    EXPECT_EQ(selection_part(run.out), want);
    EXPECT_EQ(dir.read("old.txt"), c.overwrite ? "" : kOld);
    EXPECT_EQ(dir.exists("fresh.txt"), !c.overwrite);
    EXPECT_EQ(dir.exists("old.txt~"), c.overwrite);
    if (c.overwrite) {
        EXPECT_EQ(dir.read("old.txt~"), kOld);
        EXPECT_THAT(run.err, HasSubstr(std::string(c.taken) + "\n"));
    } else {
        EXPECT_THAT(run.err, Not(HasSubstr("taken as yes")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, OverwriteConfirmation,
    testing::Values(Confirmation{"y", {"y"}, true, "zuftest: input line 2: 'y' taken as yes to replace 'old.txt'"},
                    Confirmation{
                        "Yes", {"Yes"}, true, "zuftest: input line 2: 'Yes' taken as yes to replace 'old.txt'"},
                    Confirmation{"n", {"n"}, false}, Confirmation{"No", {"No"}, false},
                    Confirmation{"EmptyThenSpaceYThenN", {"", " y", "N"}, false},
                    Confirmation{"OtherLettersThenY",
                                 {"x", "ok", "Y"},
                                 true,
                                 "zuftest: input line 4: 'Y' taken as yes to replace 'old.txt'"}),
    support::CaseName());

// A backup that cannot be made stops the run before the file is touched.
TEST(OutputFile, AReplacedFileThatCannotBeKeptStaysAsItWas) {
    e2e::TempDirWithDirections dir;
    dir.write("old.txt", kOld);
    ASSERT_EQ(mkdir(dir.file("old.txt~").c_str(), 0755), 0);
    const auto run = e2e::run_piped(dir, "old.txt\ny\n" + flow::decline_from(0) + "\n");
    EXPECT_EQ(run.status, EISDIR);
    EXPECT_EQ(run.err,
              "zuftest: input line 2: 'y' taken as yes to replace 'old.txt'\n"
              "zuftest: cannot back up 'old.txt': " +
                  std::string(std::strerror(EISDIR)) + "\n");
    EXPECT_EQ(dir.read("old.txt"), kOld);
}

TEST(OutputFile, EachTakenNameIsAnnouncedAndConfirmedOnItsOwn) {
    e2e::TempDirWithDirections dir;
    dir.write("a.txt", kOld);
    dir.write("b.txt", kOld);
    const auto run = e2e::run_piped(dir, "a.txt\nn\nb.txt\nn\na.txt\ny\n" + flow::decline_from(0) + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string asked = flow::kExists + "\n" + flow::kConfirm;
    EXPECT_EQ(selection_part(run.out), flow::kNameQuestion + "a.txt\n" + asked + "n\n\n" + flow::kNameQuestion +
                                           "b.txt\n" + asked + "n\n\n" + flow::kNameQuestion + "a.txt\n" + asked +
                                           "y\n");
    EXPECT_EQ(dir.read("a.txt"), "");
    EXPECT_EQ(dir.read("b.txt"), kOld);
}

// The file is emptied on the "y", before any section is offered: a run cut off at the first offer
// leaves it empty.
TEST(OutputFile, AConfirmedOverwriteEmptiesTheFileAtOnce) {
    e2e::TempDirWithDirections dir;
    dir.write("old.txt", kOld);
    const auto run = e2e::run_piped(dir, "old.txt\ny\n");
    EXPECT_NE(run.status, 0);
    EXPECT_THAT(run.out, HasSubstr(flow::offer(0)));
    EXPECT_EQ(dir.read("old.txt"), "");
}

TEST(OutputFile, AnEmptyNameIsAskedForAgain) {
    e2e::TempDirWithDirections dir;
    const auto run = e2e::run_piped(dir, "\n\nt.txt\n" + flow::decline_from(0) + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string refused = flow::kNameQuestion + "\n" + flow::kNeedsAName + "\n";
    EXPECT_EQ(selection_part(run.out), refused + refused + flow::kNameQuestion + "t.txt\n");
    EXPECT_EQ(dir.read("t.txt"), "");
    // The test went to the file, not to the transcript.
    EXPECT_EQ(run.out.substr(run.out.size() - flow::kFarewell.size()), flow::kFarewell);
}

// Names that cannot be created stop the run with the stop report on standard output, one plain
// line on standard error and the system's error number as exit status.
struct Uncreatable {
    const char* name;
    const char* typed;  // the name typed for the test file
    int code;
};

void PrintTo(const Uncreatable& c, std::ostream* os) { *os << c.name; }

class UncreatableName : public testing::TestWithParam<Uncreatable> {};

TEST_P(UncreatableName, StopsWithTheReportAndTheErrorNumber) {
    const auto& c = GetParam();
    e2e::TempDirWithDirections dir;
    ASSERT_EQ(mkdir(dir.file("folder").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(dir.file("standard output").c_str(), 0755), 0);
    // A directory counts as taken or free as the reading test finds it; the "y" only matters if
    // the confirmation is asked.
    const auto run = e2e::run_piped(dir, std::string(c.typed) + "\ny\n" + flow::decline_from(0) + "\n");
    EXPECT_EQ(run.status, c.code);

    const std::string after_name = flow::kNameQuestion + c.typed + "\n";
    const size_t at = run.out.find(after_name);
    ASSERT_NE(at, std::string::npos) << run.out;
    std::string rest = run.out.substr(at + after_name.size());
    const std::string confirmation = flow::kExists + "\n" + flow::kConfirm + "y\n";
    if (rest.compare(0, confirmation.size(), confirmation) == 0) rest.erase(0, confirmation.size());

    // "Runtime error N at 0xXXXXXXXX", then the same location and the calls that led there, each
    // as "  0x" and eight upper-case hexadecimal digits, then an empty line; nothing after it.
    const std::regex report("Runtime error ([0-9]+) at 0x([0-9A-F]{8})\n  0x([0-9A-F]{8})\n(  0x[0-9A-F]{8}\n)*\n");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(rest, m, report)) << "after the name: [" << rest << "]";
    EXPECT_EQ(m[1].str(), std::to_string(c.code));
    EXPECT_EQ(m[2].str(), m[3].str());

    EXPECT_EQ(run.err, "zuftest: cannot create '" + std::string(c.typed) + "': " + std::strerror(c.code) + "\n");
    EXPECT_THAT(run.out, Not(HasSubstr(flow::offer(0))));
    EXPECT_THAT(run.out, Not(HasSubstr("Thank you")));
}

INSTANTIATE_TEST_SUITE_P(Names, UncreatableName,
                         testing::Values(Uncreatable{"MissingFolder", "exams/t.txt", 2},
                                         Uncreatable{"Directory", "folder", 21},
                                         Uncreatable{"DirectoryWithSlash", "folder/", 21},
                                         // The name the screen's output has in errors.
                                         Uncreatable{"DirectoryNamedStandardOutput", "standard output", 21},
                                         Uncreatable{"FileAsFolder", "change_directions.txt/t.txt", 20}),
                         support::CaseName());

// ---------------------------------------------------------------------------------------------
// A name beside which the run would write a file whose own name is longer than the file system
// takes is refused when it is typed, not at the end of the run; the next name is taken. Only the
// files the options ask for count.

std::string as(int count, std::string_view ending) {
    return std::string(static_cast<std::size_t>(count), 'a') + std::string(ending);
}

struct BesideName {
    const char* name;
    std::vector<std::string> options;
    std::string typed;
    std::string longest;  // the longest name written beside it
    bool fits;
};

void PrintTo(const BesideName& c, std::ostream* os) { *os << c.name; }

class NameOfAFileBeside : public testing::TestWithParam<BesideName> {};

const std::string kTooLong = "That name is too long for the files written beside it ";

TEST_P(NameOfAFileBeside, PastTheLimitIsRefusedWhenTyped) {
    const BesideName& c = GetParam();
    e2e::TempDirWithDirections dir;
    ASSERT_EQ(mkdir(dir.file("s").c_str(), 0755), 0);
    ASSERT_EQ(::pathconf(dir.path().c_str(), _PC_NAME_MAX), 255) << "the sizes below are for a limit of 255";
    std::vector<std::string> command{e2e::binary(), "--seed", "1"};  // the seed only with --versions
    if (std::find(c.options.begin(), c.options.end(), "--versions") == c.options.end()) command.resize(1);
    command.insert(command.end(), c.options.begin(), c.options.end());
    const std::string next = c.fits ? "" : "short.txt\n";  // a refused name is asked for again
    const auto run = e2e::run_command(dir, command, c.typed + "\n" + next + flow::decline_from(0) + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    if (c.fits) {
        EXPECT_EQ(run.err, "");
        EXPECT_THAT(run.out, Not(HasSubstr(kTooLong)));
        EXPECT_EQ(dir.read(c.typed), "");
        if (!c.longest.empty()) {
            EXPECT_TRUE(dir.exists(c.longest)) << c.longest;
        }
        return;
    }
    const std::string sizes = "(" + std::to_string(c.longest.size()) + " bytes, at most 255)";
    EXPECT_EQ(run.err, "zuftest: input line 1: '" + c.typed +
                           "' would have a file written beside it whose name is too long " + sizes + "; asked again\n");
    EXPECT_EQ(selection_part(run.out),
              flow::kNameQuestion + c.typed + "\n" + kTooLong + sizes + ".\n" + flow::kNameQuestion + "short.txt\n");
    EXPECT_FALSE(dir.exists(c.typed));
    EXPECT_FALSE(dir.exists(c.longest));
    EXPECT_EQ(dir.read("short.txt"), "");
}

// Typed names hold at most 254 bytes; the extension is what follows the last full stop.
INSTANTIATE_TEST_SUITE_P(
    Options, NameOfAFileBeside,
    testing::Values(BesideName{"NoOption", {}, as(250, ".txt"), "", true},
                    BesideName{"NoOptionNoExtension", {}, as(254, ""), "", true},
                    BesideName{"KeyAtTheLimit", {"--key"}, as(247, ".txt"), as(247, "-key.txt"), true},
                    BesideName{"KeyPastIt", {"--key"}, as(248, ".txt"), as(248, "-key.txt"), false},
                    BesideName{"KeyInAFolder", {"--key"}, "s/" + as(247, ".txt"), "s/" + as(247, "-key.txt"), true},
                    BesideName{"VersionsAtTheLimit", {"--versions", "2"}, as(249, ".txt"), as(249, "-B.txt"), true},
                    BesideName{"VersionsPastIt", {"--versions", "2"}, as(250, ".txt"), as(250, "-A.txt"), false},
                    BesideName{
                        "VersionKeys", {"--versions", "2", "--key"}, as(246, ".txt"), as(246, "-A-key.txt"), false},
                    BesideName{"HtmlAtTheLimit", {"--html"}, as(250, ".txt"), as(250, ".html"), true},
                    BesideName{"HtmlPastIt", {"--html"}, as(251, ".tx"), as(251, ".html"), false},
                    BesideName{"KeyPage", {"--key", "--html"}, as(247, ".txt"), as(247, "-key.html"), false},
                    BesideName{"GiftAtTheLimit", {"--gift"}, as(250, ".txt"), as(250, ".gift"), true},
                    BesideName{"GiftPastIt", {"--gift"}, as(251, ".tx"), as(251, ".gift"), false},
                    BesideName{"MoodleXmlAtTheLimit", {"--moodle-xml"}, as(251, ".tx"), as(251, ".xml"), true},
                    BesideName{"MoodleXmlPastIt", {"--moodle-xml"}, as(252, ".t"), as(252, ".xml"), false},
                    BesideName{"QtiAtTheLimit", {"--qti"}, as(247, ".txt"), as(247, "-qti.zip"), true},
                    BesideName{"QtiPastIt", {"--qti"}, as(248, ".txt"), as(248, "-qti.zip"), false},
                    BesideName{"QtiWithoutExtension", {"--qti"}, as(247, ""), as(247, "-qti.zip"), true}),
    support::CaseName());

// A file written beside the test file that replaces one keeps it as NAME~ first, which needs a
// byte more; named by the answers file, the name is refused before the run begins.
TEST(NameOfAFileBeside, CountsTheBackupAndIsRefusedFromTheAnswersFile) {
    e2e::TempDirWithDirections dir;
    const std::string typed = as(247, ".txt");
    const std::string key = as(247, "-key.txt");
    dir.write(key, "an older key\r\n");
    const auto run =
        e2e::run_command(dir, {e2e::binary(), "--key"}, typed + "\nshort.txt\n" + flow::decline_from(0) + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "zuftest: input line 1: '" + typed +
                           "' would have a file written beside it whose name is too long (256 bytes, at most 255); "
                           "asked again\n");
    EXPECT_FALSE(dir.exists(typed));
    EXPECT_EQ(dir.read(key), "an older key\r\n");

    dir.write("t.ans", as(248, ".txt") + "\n");
    const auto resumed = e2e::run_command(dir, {e2e::binary(), "--key", "-a", "t.ans"}, "");
    EXPECT_EQ(resumed.status, 2);
    EXPECT_EQ(resumed.err,
              "zuftest: t.ans line 1: '" + as(248, ".txt") +
                  "' would have a file written beside it whose name is too long (256 bytes, at most 255)\n");
    EXPECT_FALSE(dir.exists(as(248, ".txt")));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The files written beside the test file are checked as its name is chosen, before anything is
// typed: a folder where one would go, a name that would make two of them one, a backup NAME~
// that would land on the answers file.

namespace {

std::vector<std::string> zuftest(std::vector<std::string> options) {
    options.insert(options.begin(), e2e::binary());
    return options;
}

const std::string kFolderLine = "A file written beside that test file would replace a folder: ";

// The folder where the key file would go is found when the name is typed: on a terminal the
// line says so and the name is asked for again.
TEST(FilesBesideTheTestFile, AFolderWhereOneGoesHasTheNameAskedAgainOnATerminal) {
    e2e::TempDirWithDirections dir;
    ASSERT_EQ(mkdir(dir.file("langues-key.txt").c_str(), 0755), 0);
    e2e::Session s(dir, 25, 80, {"--key", "--html"});
    ASSERT_TRUE(s.wait_for(" > ")) << s.screen();
    s.send("langues.txt\r");
    ASSERT_TRUE(s.wait_for(kFolderLine + "langues-key.txt")) << s.screen();
    ASSERT_TRUE(s.wait_until([](const e2e::Session& session) {
        const std::string screen = session.screen();
        return screen.find("What would you like to name", screen.find("replace a folder")) != std::string::npos;
    })) << s.screen();
    flow::name_test_file(s, "other.txt");
    flow::decline_from(s, 0);
    ASSERT_EQ(s.wait_exit(), 0) << s.screen();
    EXPECT_FALSE(dir.exists("langues.txt"));
    EXPECT_TRUE(dir.exists("other-key.txt"));
    EXPECT_TRUE(dir.exists("other-key.html"));
    EXPECT_THAT(s.output(), Not(HasSubstr("Runtime error")));
}

// Through a pipe, and from an answers file, the refusal is on standard error; whatever else is
// no regular file (a link to nothing, a FIFO) is refused as a folder is, and so is a folder
// where a file to be replaced would be kept as NAME~.
TEST(FilesBesideTheTestFile, WhatIsNoRegularFileWhereOneGoesIsRefusedThroughAPipe) {
    e2e::TempDirWithDirections dir;
    ASSERT_EQ(mkdir(dir.file("langues-key.txt").c_str(), 0755), 0);
    ASSERT_EQ(::symlink("nowhere", dir.file("b-key.html").c_str()), 0);
    ASSERT_EQ(::mkfifo(dir.file("c.html").c_str(), 0644), 0);
    dir.write("d-key.txt", "an older key\r\n");
    ASSERT_EQ(mkdir(dir.file("d-key.txt~").c_str(), 0755), 0);
    const auto run = e2e::run_command(dir, zuftest({"--key", "--html"}),
                                      "langues.txt\nb.txt\nc.txt\nd.txt\nother.txt\n" + flow::decline_from(0) + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err,
              "zuftest: input line 1: 'langues.txt' would have a file written beside it over the folder "
              "'langues-key.txt'; asked again\n"
              "zuftest: input line 2: 'b.txt' would have a file written beside it over 'b-key.html', which is not a "
              "regular file; asked again\n"
              "zuftest: input line 3: 'c.txt' would have a file written beside it over 'c.html', which is not a "
              "regular file; asked again\n"
              "zuftest: input line 4: 'd.txt' would have a file written beside it over the folder 'd-key.txt~'; "
              "asked again\n");
    EXPECT_THAT(run.out, HasSubstr(kFolderLine + "langues-key.txt\n"));
    EXPECT_THAT(run.out,
                HasSubstr("A file written beside that test file would replace what is not a file: b-key.html\n"));
    for (const char* name : {"langues.txt", "b.txt", "c.txt", "d.txt"}) EXPECT_FALSE(dir.exists(name)) << name;
    EXPECT_EQ(dir.read("d-key.txt"), "an older key\r\n");
    EXPECT_TRUE(dir.exists("other-key.html"));

    dir.write("t.ans", "langues.txt\n");
    const auto resumed = e2e::run_command(dir, zuftest({"--key", "-a", "t.ans"}));
    EXPECT_EQ(resumed.status, 2);
    EXPECT_EQ(resumed.err,
              "zuftest: t.ans line 1: 'langues.txt' would have a file written beside it over the folder "
              "'langues-key.txt'\n");
    EXPECT_FALSE(dir.exists("langues.txt"));
}

// A name ending in a full stop has no extension: every name is made from it once, and none of
// the run's files is another's, nor the teacher's own quiz.html or an answers file quiz-key.html.
TEST(FilesBesideTheTestFile, ANameEndingInAFullStopGivesEveryFileItsOwnName) {
    e2e::TempDirWithDirections dir;
    dir.write("quiz.html", "the teacher's own page\n");
    const auto run =
        e2e::run_command(dir, zuftest({"--key", "--html", "--versions", "2", "--seed", "5", "-a", "quiz-key.html"}),
                         "quiz.\n" + flow::decline_from(0) + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(dir.read("quiz.html"), "the teacher's own page\n");
    EXPECT_FALSE(dir.exists("quiz.html~"));
    EXPECT_EQ(dir.read("quiz-key.html"), "quiz.\n" + flow::decline_from(0));
    EXPECT_EQ(dir.read("quiz."), "");
    for (const char* name : {"quiz.-key", "quiz..html", "quiz.-key.html", "quiz.-A", "quiz.-A-key", "quiz.-A.html",
                             "quiz.-A-key.html", "quiz.-B", "quiz.-B-key", "quiz.-B.html", "quiz.-B-key.html"}) {
        ASSERT_TRUE(dir.exists(name)) << name;
        EXPECT_FALSE(dir.exists(std::string(name) + "~")) << name;
    }
    EXPECT_THAT(dir.read("quiz.-A.html"), HasSubstr("Version A"));
    EXPECT_THAT(dir.read("quiz.-B-key.html"), HasSubstr("Version B"));
}

// The backup NAME~ of a file the run replaces counts among its files: of the key file, and of
// the test file replaced on a yes from the pipe. Neither may be the answers file.
TEST(FilesBesideTheTestFile, ABackupThatWouldBeTheAnswersFileIsRefused) {
    e2e::TempDirWithDirections dir;
    dir.write("bio-key.txt", "an older key\r\n");
    const auto key = e2e::run_command(dir, zuftest({"--key", "-a", "bio-key.txt~"}),
                                      "bio.txt\nother.txt\n" + flow::decline_from(0) + "\n");
    ASSERT_EQ(key.status, 0) << key.err;
    EXPECT_EQ(key.err,
              "zuftest: input line 1: 'bio.txt' would have a backup kept beside it over the answers file; asked "
              "again\n");
    EXPECT_THAT(key.out, HasSubstr("A backup kept beside that test file would be the answers file.\n"));
    EXPECT_EQ(dir.read("bio-key.txt~"), "other.txt\n" + flow::decline_from(0));
    EXPECT_EQ(dir.read("bio-key.txt"), "an older key\r\n");
    EXPECT_TRUE(dir.exists("other-key.txt"));

    e2e::TempDirWithDirections second;
    second.write("bio.txt", kOld);
    const auto test =
        e2e::run_command(second, zuftest({"-a", "bio.txt~"}), "bio.txt\nother.txt\n" + flow::decline_from(0) + "\n");
    ASSERT_EQ(test.status, 0) << test.err;
    EXPECT_EQ(test.err,
              "zuftest: input line 1: 'bio.txt' would have a backup kept beside it over the answers file; asked "
              "again\n");
    EXPECT_EQ(second.read("bio.txt~"), "other.txt\n" + flow::decline_from(0));
    EXPECT_EQ(second.read("bio.txt"), kOld);
}

// A yes typed at a terminal keeps no backup of the test file: there the same name is taken.
TEST(FilesBesideTheTestFile, ATestFileReplacedOnATypedYesKeepsNoBackupSoItsNameIsTaken) {
    e2e::TempDirWithDirections dir;
    dir.write("bio.txt", kOld);
    e2e::Session s(dir, 25, 80, {"-a", "bio.txt~"});
    ASSERT_TRUE(s.wait_for(" > ")) << s.screen();
    s.send("bio.txt\r");
    ASSERT_TRUE(s.wait_for(flow::kConfirm)) << s.screen();
    s.send("y\r");
    ASSERT_TRUE(s.wait_for(flow::offer(0))) << s.screen();
    flow::decline_from(s, 0);
    ASSERT_EQ(s.wait_exit(), 0) << s.screen();
    EXPECT_EQ(dir.read("bio.txt"), "");
    EXPECT_EQ(dir.read("bio.txt~"), "bio.txt\n" + flow::decline_from(0));
}

}  // namespace
