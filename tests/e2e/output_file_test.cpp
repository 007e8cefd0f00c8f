// Choosing the test file: free and taken names, the overwrite confirmation, the empty name, and
// names that cannot be created.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <regex>
#include <string>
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
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    const auto run = e2e::run_piped(dir, "new.txt\n" + flow::decline_from(0) + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(selection_part(run.out), flow::kNameQuestion + "new.txt\n");
    EXPECT_EQ(dir.read("new.txt"), "");
}

TEST(OutputFile, TheNameIsUsedExactlyAsTyped) {
    for (const std::string& name :
         std::vector<std::string>{"my test", "exam", " lead.txt", "trail.txt ", "UPPER.DOC"}) {
        e2e::TempDir dir;
        e2e::put_default_directions(dir);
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
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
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
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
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
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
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
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    dir.write("old.txt", kOld);
    const auto run = e2e::run_piped(dir, "old.txt\ny\n");
    EXPECT_NE(run.status, 0);
    EXPECT_THAT(run.out, HasSubstr(flow::offer(0)));
    EXPECT_EQ(dir.read("old.txt"), "");
}

TEST(OutputFile, AnEmptyNameIsAskedForAgain) {
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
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
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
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

}  // namespace
