// Answer files (--answers FILE): a run recorded on a terminal, stopped at a prompt and resumed
// with the same command; resumes after an edit, from a pipe and past a missing line end; answers
// refused from a file or a pipe reported with where they came from; the lines left unused; files
// that cannot be the answers file or the test file; a failed write; the examples.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "flow.hpp"
#include "harness/harness.hpp"
#include "support/case_name.hpp"
#include "support/process.hpp"

namespace {

using testing::HasSubstr;
using testing::Not;

const std::string kAnswers = "bio.ans";
const std::string kNotYesNo = "is not a yes/no answer";
const std::string kNotANumber = "is not a whole number from -32768 to 32767";

std::vector<std::string> with_answers(const std::string& file = kAnswers) { return {e2e::binary(), "--answers", file}; }

std::string joined(const std::vector<std::string>& lines, std::string_view end = "\n") {
    std::string out;
    for (const std::string& line : lines) out += line + std::string(end);
    return out;
}

// "zuftest: input line 6: 'x' is not a yes/no answer; asked again"
std::string refused(const std::string& source, int line, const std::string& answer, const std::string& why) {
    return "zuftest: " + source + " line " + std::to_string(line) + ": '" + answer + "' " + why + "; asked again\n";
}

std::set<std::string> entries(const e2e::TempDir& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.insert(entry.path().filename().string());
    return names;
}

// What `zuftest < answers` gives in a folder of its own with the default directions: the run,
// and the test file that the first line names.
struct Reference {
    e2e::Finished run;
    std::string test_file;
};

Reference piped_reference(const std::string& answers) {
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    e2e::Finished run = e2e::run_piped(dir, answers);
    const std::string name = answers.substr(0, answers.find_first_of("\r\n"));
    return Reference{run, dir.exists(name) ? dir.read(name) : "(no test file)"};
}

// ---------------------------------------------------------------------------------------------
// Recorded at a terminal, stopped at a prompt, resumed with the same command.

// The lines typed for a whole test. The first three never reach the answers file: a taken name
// declined, then an empty one. "maybe" and "four" are refused, and recorded all the same.
// Grouped as the dialogue goes: the name, the header, directions and true/false, the offers up
// to the short answers, the essay.
const std::vector<std::string> kTyped = [] {
    const std::vector<std::vector<std::string>> parts = {
        {"old.txt", "n", "", "bio.txt"},
        {"y", "Biology 101", "Cells", "May 12"},
        {"n", "y", "Plant cells have a cell wall.", "maybe", "y", "Animal cells have chloroplasts.", "n"},
        {"n", "n", "n", "y", "What does the nucleus hold?", "n"},
        {"y", "four 1", "Explain osmosis.", "n", "6"},
    };
    std::vector<std::string> lines;
    for (const auto& part : parts) lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}();
constexpr std::size_t kFirstRecorded = 3;

std::string recorded(std::size_t until) {
    std::string lines;
    for (std::size_t i = kFirstRecorded; i < until; ++i) lines += kTyped[i] + "\n";
    return lines;
}

struct Interruption {
    const char* name;
    std::size_t typed;   // the lines typed before it
    const char* prompt;  // what the screen shows then, waiting for the next line
    int signal;          // 0: Ctrl+C typed
};

void PrintTo(const Interruption& c, std::ostream* os) { *os << c.name; }

class RecordedAtATerminal : public testing::TestWithParam<Interruption> {};

TEST_P(RecordedAtATerminal, ResumesWhereItStoppedAndGivesTheSameTestFile) {
    const Interruption& c = GetParam();
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    dir.write("old.txt", "an older test\r\n");
    {
        e2e::Session s(dir, 25, 80, {"--answers", kAnswers});
        ASSERT_TRUE(s.wait_for(" > ")) << s.screen();
        std::string keys;
        for (std::size_t i = 0; i < c.typed; ++i) keys += kTyped[i] + "\r";
        s.send(keys);
        ASSERT_TRUE(s.wait_for(c.prompt)) << s.screen();
        // Handed to the system before the prompt was shown: nothing waits for the way out.
        EXPECT_EQ(dir.read(kAnswers), recorded(c.typed));
        if (c.signal == 0)
            s.send("\x03");
        else
            s.signal(c.signal);
        EXPECT_EQ(s.wait_exit(), 128 + (c.signal == 0 ? SIGINT : c.signal));
        EXPECT_EQ(dir.read(kAnswers), recorded(c.typed));
        EXPECT_THAT(s.output(), Not(HasSubstr("asked again"))) << "an answer typed at a terminal was reported";
    }
    e2e::Session s(dir, 25, 80, {"--answers", kAnswers});
    ASSERT_TRUE(s.wait_for(c.prompt)) << s.screen();
    std::string keys;
    for (std::size_t i = c.typed; i < kTyped.size(); ++i) keys += kTyped[i] + "\r";
    s.send(keys);
    ASSERT_TRUE(s.wait_for("<-Press any key to quit->", 10000)) << s.screen();
    s.send("q");
    ASSERT_EQ(s.wait_exit(), 0) << s.screen();
    EXPECT_EQ(dir.read(kAnswers), recorded(kTyped.size()));
    EXPECT_EQ(dir.read("bio.txt"), piped_reference(recorded(kTyped.size())).test_file);
    EXPECT_EQ(dir.read("old.txt"), "an older test\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Stops, RecordedAtATerminal,
    testing::Values(Interruption{"KilledInTheHeader", 5, "Title of course   > ", SIGKILL},
                    Interruption{"HungUpAmongTheStatements", 13, "What is the 2nd statement?", SIGHUP},
                    Interruption{"CtrlCAtTheLastCount", 25, "How many lines do you want to be available", 0}),
    support::CaseName());

// The key that ends the first-run notice is dropped while the answers file still has lines:
// the name comes from there, and the key would be the first of the next typed answer.
TEST(Replay, DropsTheKeyOfTheFirstRunNotice) {
    e2e::TempDir dir;
    dir.write(kAnswers, "t.txt\n");
    e2e::Session s(dir, 25, 80, {"--answers", kAnswers});
    ASSERT_TRUE(s.wait_for("for this program to continue.")) << s.screen();
    s.send("x");
    ASSERT_TRUE(s.wait_for(flow::offer(0))) << s.screen();
    flow::decline_from(s, 0);
    EXPECT_EQ(dir.read(kAnswers), "t.txt\n" + flow::decline_from(0));
    EXPECT_EQ(dir.read("t.txt"), "");
}

// A name that is the answers file or the directions file is refused like an empty one, and
// only the name used is recorded.
TEST(TestFileName, TypedThatCannotBeUsedIsAskedAgain) {
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    e2e::Session s(dir, 25, 80, {"-a", kAnswers});
    ASSERT_TRUE(s.wait_for(" > ")) << s.screen();
    s.send("./" + kAnswers + "\r");
    ASSERT_TRUE(s.wait_for("The test file cannot be the answers file.")) << s.screen();
    s.send(flow::kDirections + "\r");
    ASSERT_TRUE(s.wait_for("The test file cannot be the directions file.")) << s.screen();
    s.send("t.txt\r");
    flow::decline_from(s, 0);
    EXPECT_EQ(dir.read(kAnswers), "t.txt\n" + flow::decline_from(0));
    EXPECT_EQ(dir.read(flow::kDirections), e2e::default_directions());
    EXPECT_EQ(dir.read("t.txt"), "");
    EXPECT_THAT(s.output(), Not(HasSubstr("asked again")));
}

// ---------------------------------------------------------------------------------------------
// Resumed through pipes: the answers file replays as piped answers would, and the lines it
// lacks come from standard input and are added to it.

const std::string kWhole = recorded(kTyped.size());

struct ResumeCase {
    const char* name;
    std::string file;        // the answers file at the start
    std::string input;       // standard input
    std::string answers;     // the answers the run amounts to, piped for the reference
    std::string file_after;  // the answers file at the end
};

void PrintTo(const ResumeCase& c, std::ostream* os) { *os << c.name; }

std::string edited(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

std::string with_crlf(const std::string& lines) {
    std::string out;
    for (const char c : lines) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

const std::string kCutAfter = "Plant cells have a cell wall.";
const std::size_t kCut = kWhole.find(kCutAfter) + kCutAfter.size();

const ResumeCase kResumes[] = {
    {"AnEditedLine", edited(kWhole, "\nCells\n", "\nTissues\n"), "", edited(kWhole, "\nCells\n", "\nTissues\n"),
     edited(kWhole, "\nCells\n", "\nTissues\n")},
    {"CrLfLineEnds", with_crlf(kWhole), "", kWhole, with_crlf(kWhole)},
    // Cut short without its last line end, as an editor may leave it: the next line added
    // starts on a line of its own.
    {"CutShortThenFromAPipe", kWhole.substr(0, kCut), kWhole.substr(kCut + 1), kWhole, kWhole},
};

class Resumed : public testing::TestWithParam<ResumeCase> {};

TEST_P(Resumed, GivesTheTranscriptAndTestFileOfItsAnswers) {
    const ResumeCase& c = GetParam();
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    dir.write(kAnswers, c.file);
    dir.write("bio.txt", "an older test\r\n");  // made anew, without the overwrite question
    const e2e::Finished run = e2e::run_command(dir, with_answers(), c.input);
    ASSERT_EQ(run.status, 0) << run.err;
    const Reference reference = piped_reference(c.answers);
    EXPECT_EQ(run.out, reference.run.out);
    EXPECT_EQ(dir.read("bio.txt"), reference.test_file);
    EXPECT_EQ(dir.read(kAnswers), c.file_after);
}

INSTANTIATE_TEST_SUITE_P(Files, Resumed, testing::ValuesIn(kResumes), support::CaseName());

// ---------------------------------------------------------------------------------------------
// Refused answers from a file or a pipe: one line each on standard error.

// Every kind of refusal; the test file is the same whichever source gives the lines.
const std::vector<std::string> kRefusing = {
    "t.txt", "y",     "A",           "B",   "C",     "Plant cells", "n",  // 1..7
    "y",     "S1",    "\x1b[2Jyes?", "n",                                 // 8..11
    "y",     "Q1",    "four five",   "4.5", "40000", "1",                 // 12..17
    "a1",    "maybe", "n",                                                // 18..20
    "n",     "n",     "n",           "n",                                 // 21..24
};

// The reports of kRefusing's lines first..last read from `source`, where line k is line
// k + shift.
std::string reports(const std::string& source, int shift = 0, int first = 1, int last = 24) {
    const struct {
        int line;
        std::string answer;
        std::string why;
    } reports[] = {{6, "Plant cells", kNotYesNo}, {10, "^[[2Jyes?", kNotYesNo}, {14, "four", kNotANumber},
                   {14, "five", kNotANumber},     {15, "4.5", kNotANumber},     {16, "40000", kNotANumber},
                   {19, "maybe", kNotYesNo}};
    std::string out;
    for (const auto& r : reports)
        if (r.line >= first && r.line <= last) out += refused(source, r.line + shift, r.answer, r.why);
    return out;
}

struct RefusalCase {
    const char* name;
    std::string file;   // the answers file; empty: the run has none
    std::string input;  // standard input
    std::string err;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

const std::string kRefusingLines = joined(kRefusing);
const std::size_t kHalf = joined({kRefusing.begin(), kRefusing.begin() + 12}).size();

const RefusalCase kRefusals[] = {
    {"FromTheAnswersFile", kRefusingLines, "", reports(kAnswers)},
    // Names are refused too when typed or piped, not only answers.
    {"FromAPipe", "", "\n" + flow::kDirections + "\n" + kRefusingLines,
     refused("input", 1, "", "is not a file name") +
         refused("input", 2, flow::kDirections, "is the directions file, not a test file") + reports("input", 2)},
    // Each source counts its own lines.
    {"FromTheFileThenFromAPipe", kRefusingLines.substr(0, kHalf), kRefusingLines.substr(kHalf),
     reports(kAnswers, 0, 1, 12) + reports("input", -12, 13)},
};

class RefusedAnswers : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedAnswers, AreReportedWithTheirSourceAndLine) {
    const RefusalCase& c = GetParam();
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    if (!c.file.empty()) dir.write(kAnswers, c.file);
    const e2e::Finished run =
        e2e::run_command(dir, c.file.empty() ? std::vector<std::string>{e2e::binary()} : with_answers(), c.input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(dir.read("t.txt"), piped_reference(kRefusingLines).test_file);
}

INSTANTIATE_TEST_SUITE_P(Sources, RefusedAnswers, testing::ValuesIn(kRefusals), support::CaseName());

// ---------------------------------------------------------------------------------------------
// Lines that no answer took are told of at the normal end.

std::string example(const std::string& name) {
    std::ifstream f(std::string(ZUFTEST_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
    EXPECT_TRUE(f) << name;
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

TEST(UnusedLines, AreCountedFromTheFirstOfThem) {
    const std::string whole = example("cells.ans");  // 22 lines
    for (const auto& [more, err] : std::vector<std::pair<std::string, std::string>>{
             {"x\ny\nz\n", "zuftest: bio.ans: 3 lines were not used, from line 23 on\n"},
             {"\n", "zuftest: bio.ans: line 23 was not used\n"},
             {"x", "zuftest: bio.ans: line 23 was not used\n"}}) {
        SCOPED_TRACE(more);
        e2e::TempDir dir;
        e2e::put_default_directions(dir);
        dir.write(kAnswers, whole + more);
        const e2e::Finished run = e2e::run_command(dir, with_answers(), "");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, err);
        EXPECT_EQ(dir.read(kAnswers), whole + more);
        EXPECT_EQ(dir.read("cells.txt"), example("cells.txt"));
    }
}

// ---------------------------------------------------------------------------------------------
// Refused before anything is shown: one line on standard error, status 2, nothing touched.

struct CannotOpen {
    const char* name;
    std::string file;
    std::string reason;
};

void PrintTo(const CannotOpen& c, std::ostream* os) { *os << c.name; }

class AnswersFileThatCannotBeOpened : public testing::TestWithParam<CannotOpen> {};

TEST_P(AnswersFileThatCannotBeOpened, IsAUsageError) {
    const CannotOpen& c = GetParam();
    if (c.file == "locked.ans" && geteuid() == 0) GTEST_SKIP() << "root may open any file";
    e2e::TempDir dir;
    ASSERT_EQ(mkdir(dir.file("folder").c_str(), 0755), 0);
    ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0644), 0);
    dir.write("locked.ans", "t.txt\n");
    ASSERT_EQ(chmod(dir.file("locked.ans").c_str(), 0), 0);
    const std::set<std::string> before = entries(dir);
    const e2e::Finished run = e2e::run_command(dir, with_answers(c.file), "t.txt\n" + flow::decline_from(0));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "zuftest: cannot open '" + c.file + "': " + c.reason + "\n");
    EXPECT_EQ(run.out, "") << "something was shown";
    EXPECT_EQ(entries(dir), before);
}

INSTANTIATE_TEST_SUITE_P(Files, AnswersFileThatCannotBeOpened,
                         testing::Values(CannotOpen{"AFolder", "folder", std::strerror(EISDIR)},
                                         CannotOpen{"InAMissingFolder", "none/bio.ans", std::strerror(ENOENT)},
                                         CannotOpen{"AFifo", "fifo", "not a regular file"},
                                         CannotOpen{"ADevice", "/dev/null", "not a regular file"},
                                         CannotOpen{"WithoutPermission", "locked.ans", std::strerror(EACCES)}),
                         support::CaseName());

// On a terminal too, nothing is drawn and the terminal keeps its mode.
TEST(AnswersFileOnATerminal, ThatCannotBeOpenedDrawsNothing) {
    e2e::TempDir dir;
    ASSERT_EQ(mkdir(dir.file("folder").c_str(), 0755), 0);
    e2e::Session s(dir, 25, 80, {"--answers", "folder"});
    ASSERT_EQ(s.wait_exit(), 2) << s.screen();
    EXPECT_EQ(s.output().find('\x1b'), std::string::npos) << s.output();
    EXPECT_EQ(s.row(0), "zuftest: cannot open 'folder': " + std::string(std::strerror(EISDIR)));
    EXPECT_EQ(s.mode().c_lflag, s.initial_mode().c_lflag);
    EXPECT_EQ(entries(dir), std::set<std::string>{"folder"});
}

struct RefusedName {
    const char* name;
    std::string first_line;
    bool directions;  // the directions file exists
    std::string why;
};

void PrintTo(const RefusedName& c, std::ostream* os) { *os << c.name; }

class TestFileNamedByTheAnswersFile : public testing::TestWithParam<RefusedName> {};

TEST_P(TestFileNamedByTheAnswersFile, ThatCannotBeUsedRefusesTheRun) {
    const RefusedName& c = GetParam();
    e2e::TempDir dir;
    if (c.directions) e2e::put_default_directions(dir);
    const std::string answers = c.first_line + "\n" + flow::decline_from(0);
    dir.write(kAnswers, answers);
    const std::set<std::string> before = entries(dir);
    const e2e::Finished run = e2e::run_command(dir, with_answers(), "t.txt\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "zuftest: bio.ans line 1: '" + c.first_line + "' " + c.why + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(entries(dir), before) << "a file was made";
    EXPECT_EQ(dir.read(kAnswers), answers);
}

INSTANTIATE_TEST_SUITE_P(
    Names, TestFileNamedByTheAnswersFile,
    testing::Values(RefusedName{"ItsOwnName", kAnswers, true, "is the answers file, not a test file"},
                    RefusedName{"ItsOwnNameAnotherWay", "./" + kAnswers, true, "is the answers file, not a test file"},
                    // Before a first run has made it, it would be made and then emptied.
                    RefusedName{"TheDirectionsFileStillToBeMade", flow::kDirections, false,
                                "is the directions file, not a test file"},
                    RefusedName{"TheDirectionsFileAnotherWay", "./" + flow::kDirections, true,
                                "is the directions file, not a test file"},
                    RefusedName{"Nothing", "", true, "is not a file name"}),
    support::CaseName());

// A write to the answers file that fails during the run is the automatic stop.
TEST(AnswersFileWrite, ThatFailsIsTheAutomaticStop) {
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    const e2e::Finished run =
        e2e::run_command(dir, {"/bin/sh", "-c", "ulimit -f 0 && exec \"$0\" --answers bio.ans", e2e::binary()},
                         "t.txt\n" + flow::decline_from(0));
    EXPECT_EQ(run.status, EFBIG);
    EXPECT_EQ(run.err, "zuftest: cannot write 'bio.ans': " + std::string(std::strerror(EFBIG)) + "\n");
    EXPECT_THAT(run.out, HasSubstr("Runtime error " + std::to_string(EFBIG) + " at 0x"));
}

// A write that stores only part of what it was given leaves the file at its last whole line,
// so a resume never replays a fragment as an answer.
TEST(AnswersFileWrite, ThatStoresOnlyPartLeavesWholeLines) {
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    std::string answers = "t.txt\nn\nn\ny\n";
    for (int i = 1; i <= 40; ++i) answers += "Statement number " + std::to_string(i) + " about cells and water\ny\n";
    answers += "Statement number 41 about cells and water\nn\n" + flow::decline_from(3);
    // `ulimit -f 1` lets the file grow to 512 bytes, which falls inside a line.
    const e2e::Finished run = e2e::run_command(
        dir, {"/bin/sh", "-c", "ulimit -f 1 && exec \"$0\" --answers bio.ans", e2e::binary()}, answers);
    EXPECT_EQ(run.status, 101) << run.err;
    EXPECT_THAT(run.err, HasSubstr("zuftest: cannot write 'bio.ans': only part was stored"));
    const std::string stored = dir.read(kAnswers);
    EXPECT_GT(stored.size(), 256U) << "the whole lines before the limit were not kept";
    EXPECT_TRUE(answers.starts_with(stored) && stored.ends_with('\n')) << stored;
}

// Answers ending in CR, however many, and one that fills a typed line: a rebuild from the
// answers file gives the test file of the run that recorded it.
TEST(AnswersFileRecord, KeepsAnswersThatEndInCarriageReturns) {
    const std::string full(253, 'x');
    const std::string typed =
        "t.txt\nn\nn\ny\nA\r\r\ny\n\r\r\ny\n" + full + "\r\r\ny\nB\r\r\r\nn\n" + flow::decline_from(3);
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    const e2e::Finished first = e2e::run_command(dir, with_answers(), typed);
    ASSERT_EQ(first.status, 0) << first.err;
    const std::string recorded_test = dir.read("t.txt");
    EXPECT_NE(recorded_test.find("1. A\r\r\n"), std::string::npos) << recorded_test;
    const e2e::Finished rebuilt = e2e::run_command(dir, with_answers(), "");
    ASSERT_EQ(rebuilt.status, 0) << rebuilt.err;
    EXPECT_EQ(rebuilt.err, "");
    EXPECT_EQ(dir.read("t.txt"), recorded_test);
}

// Killed at random moments while it takes piped answers, the recording process leaves only
// whole answers in the file: a prefix of what it was given, ending at a line end.
TEST(AnswersFileRecord, KilledWhileTakingPipedAnswersLeavesWholeLines) {
    std::string answers = "t.txt\nn\nn\ny\n";
    for (int i = 1; answers.size() < 1200000; ++i)
        answers += "Statement number " + std::to_string(i) + " about cells and water\ny\n";
    for (const std::size_t given : {300000U, 650000U, 1000000U}) {
        SCOPED_TRACE(given);
        e2e::TempDir dir;
        e2e::put_default_directions(dir);
        int in[2];
        ASSERT_EQ(pipe2(in, O_CLOEXEC), 0);
        const std::string program = e2e::binary();
        const pid_t parent = getpid();
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            support::reset_child_signals();
            support::tie_child_to(parent);
            const int null = open("/dev/null", O_WRONLY);
            if (dup2(in[0], 0) < 0 || dup2(null, 1) < 0 || dup2(null, 2) < 0 || chdir(dir.path().c_str()) < 0)
                _exit(126);
            execl(program.c_str(), program.c_str(), "--answers", kAnswers.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        support::ChildProcess child(pid);
        close(in[0]);
        support::set_nonblocking(in[1]);
        const auto deadline = support::Clock::now() + std::chrono::seconds(10);
        std::size_t written = 0;
        while (written < given && support::remaining_ms(deadline) > 0) {
            pollfd ready{in[1], POLLOUT, 0};
            if (poll(&ready, 1, support::remaining_ms(deadline)) <= 0) continue;
            const ssize_t n = write(in[1], answers.data() + written, given - written);
            if (n > 0) written += static_cast<std::size_t>(n);
        }
        EXPECT_EQ(written, given) << "the program stopped taking answers";
        const std::optional<int> wstatus = child.kill_and_reap();
        close(in[1]);
        ASSERT_TRUE(wstatus);
        EXPECT_EQ(support::decode_status(*wstatus), 128 + SIGKILL);
        const std::string stored = dir.read(kAnswers);
        EXPECT_TRUE(answers.starts_with(stored)) << "not a prefix of the answers given";
        // A line cut inside can only end on a page boundary, where the next run drops it (below).
        EXPECT_TRUE(stored.empty() || stored.ends_with('\n') || stored.size() % 4096 == 0)
            << "ends inside a line: ..." << stored.substr(stored.size() - std::min<std::size_t>(stored.size(), 60));
    }
}

// A kill in the write of a line that crosses a page boundary of the answers file can leave the
// file ending at that boundary, inside the line. The next run never replays that piece: it is
// dropped from the file, reported where the replay runs out, and the answer is asked again.
TEST(AnswersFileRecord, LineCutAtAPageBoundaryIsDroppedAndAskedAgain) {
    std::string answers = "t.txt\nn\nn\ny\n";
    for (int i = 1; i <= 300; ++i) answers += "Statement number " + std::to_string(i) + " about cells and water\ny\n";
    answers += "The last statement\nn\n" + flow::decline_from(3);
    // The first statement that crosses 8192 bytes, cut there.
    std::size_t start = 0;
    while (answers.find('\n', start) < 8192 || answers.compare(start, 9, "Statement") != 0)
        start = answers.find('\n', start) + 1;
    const std::string cut = answers.substr(start, 8192 - start);
    ASSERT_FALSE(cut.empty());
    const Reference reference = piped_reference(answers);
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    dir.write(kAnswers, answers.substr(0, 8192));
    const e2e::Finished run = e2e::run_command(dir, with_answers(), answers.substr(start));
    EXPECT_EQ(run.status, 0) << run.err;
    const int line =
        static_cast<int>(std::count(answers.begin(), answers.begin() + static_cast<long>(start), '\n')) + 1;
    EXPECT_EQ(run.err, "zuftest: bio.ans line " + std::to_string(line) + ": '" + cut +
                           "' was cut short when a run was stopped; asked again\n");
    EXPECT_EQ(dir.read("t.txt"), reference.test_file);
    EXPECT_TRUE(dir.read(kAnswers) == answers) << "the answers file does not hold the answers once each";

    // A run that adds no answer leaves the file as it is.
    e2e::TempDir untouched;
    e2e::put_default_directions(untouched);
    untouched.write(kAnswers, answers.substr(0, 8192));
    const e2e::Finished again = e2e::run_command(untouched, with_answers(), "");
    EXPECT_EQ(again.status, 1);
    EXPECT_THAT(again.err, HasSubstr("' was cut short when a run was stopped; asked again\n"));
    EXPECT_TRUE(untouched.read(kAnswers) == answers.substr(0, 8192));
}

// ---------------------------------------------------------------------------------------------
// The examples: each answers file gives its test file, replayed with --answers on a copy and
// piped, in a folder where nothing is yet (the first run's notice waits for a key meanwhile).

class Example : public testing::TestWithParam<std::string> {};

TEST_P(Example, GivesItsTestFile) {
    const std::string answers = example(GetParam() + ".ans");
    const std::string test_file = example(GetParam() + ".txt");
    {
        e2e::TempDir dir;
        dir.write(kAnswers, answers);
        const e2e::Finished run = e2e::run_command(dir, with_answers(), "");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(dir.read(GetParam() + ".txt"), test_file);
        EXPECT_EQ(dir.read(kAnswers), answers);
    }
    e2e::TempDir dir;
    const e2e::Finished run = e2e::run_piped(dir, answers);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(dir.read(GetParam() + ".txt"), test_file);
}

// Where the test file exists, --answers rebuilds it as it is. Piped, the overwrite question
// takes the header offer's "y" and the lines after it fall out of step; the good test is kept
// as a backup (an older one replaced) and the yes is reported.
TEST_P(Example, RebuiltWhereItsTestFileExistsKeepsTheGoodOne) {
    const std::string answers = example(GetParam() + ".ans");
    const std::string test_file = example(GetParam() + ".txt");
    const std::string name = GetParam() + ".txt";
    {
        e2e::TempDir dir;
        dir.write(kAnswers, answers);
        dir.write(name, "an older test\r\n");
        const e2e::Finished run = e2e::run_command(dir, with_answers(), "");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(dir.read(name), test_file);
        EXPECT_FALSE(dir.exists(name + "~"));
    }
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    dir.write(name, test_file);
    dir.write(name + "~", "an older backup\r\n");
    const e2e::Finished run = e2e::run_piped(dir, answers);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1),
              "zuftest: input line 2: 'y' taken as yes to replace '" + name + "'\n");
    EXPECT_EQ(dir.read(name + "~"), test_file);
    EXPECT_NE(dir.read(name), test_file);
}

INSTANTIATE_TEST_SUITE_P(Examples, Example, testing::Values("cells", "biology"));

// The README shows the short example as it is: its answers (with what each line is beside
// it) and the test file they give.
TEST(ExampleInTheReadme, IsTheShortExample) {
    std::ifstream f(std::string(ZUFTEST_SOURCE_DIR) + "/README.md", std::ios::binary);
    const std::string readme((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_NE(readme.find("```\n" + joined(flow::split_crlf(example("cells.txt"))) + "```\n"), std::string::npos)
        << "the README does not show examples/cells.txt as it is";

    const std::size_t start = readme.find("```\ncells.txt ");
    ASSERT_NE(start, std::string::npos);
    const std::string block = readme.substr(start + 4, readme.find("```", start + 4) - start - 4);
    std::string answers;
    std::istringstream lines(block);
    for (std::string line; std::getline(lines, line);) answers += line.substr(0, line.find("  ")) + "\n";
    EXPECT_EQ(answers, example("cells.ans"));
}

}  // namespace
