// No failure hidden, no signal ignored, no input byte that drives the terminal: the program
// blocked on a file or on a suspended terminal still ends on a signal; a failure of the last
// hand-over is reported; user bytes reach the terminal and standard error only in safe form;
// stop and continue keep the line; fatal signals give the terminal back.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "flow.hpp"
#include "harness/harness.hpp"
#include "support/case_name.hpp"
#include "support/process.hpp"

namespace {

using testing::HasSubstr;
using testing::Not;

std::string read_file(const std::string& path) {
    std::string content;
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) return content;
    char buf[4096];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) content.append(buf, static_cast<std::size_t>(n));
    close(fd);
    return content;
}

// Answers that accept the true/false section and give `count` statements, then decline the
// rest and press a key at the end.
std::string true_false_answers(const std::string& name, int count, bool confirm_overwrite = false) {
    std::string in = name + "\n" + (confirm_overwrite ? "y\n" : "") + "n\nn\ny\n";
    for (int i = 0; i < count; ++i)
        in += "statement number " + std::to_string(i) + " of a long test\n" + (i + 1 < count ? "y\n" : "n\n");
    return in + flow::decline_from(3) + "\n";
}

// The program with its standard descriptors on files of the folder (or the descriptors given),
// for the cases that need the child set up in a way run_piped does not: limits, a descriptor
// that does not block, a signal at a chosen moment.
class Child {
public:
    Child(const e2e::TempDir& dir, std::string_view input, const std::function<void()>& in_child = {}, int out_fd = -1)
        : dir_(dir) {
        dir.write("in.txt", input);
        const pid_t parent = getpid();
        const pid_t pid = fork();
        if (pid == 0) {
            support::reset_child_signals();
            support::tie_child_to(parent);
            if (chdir(dir.path().c_str()) < 0) _exit(126);
            const int in = open("in.txt", O_RDONLY);
            const int out = out_fd >= 0 ? out_fd : open("out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int err = open("err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(126);
            if (in_child) in_child();
            const std::string program = e2e::binary();
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        child_ = support::ChildProcess(pid);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    void signal(int sig) const { child_.signal(sig); }
    // The exit status, or -1 when it still runs after timeout_ms.
    int wait(int timeout_ms = 10000) {
        const std::optional<int> wstatus =
            child_.reap_by(support::Clock::now() + std::chrono::milliseconds(timeout_ms));
        return wstatus ? support::decode_status(*wstatus) : -1;
    }
    // Waits until the child sits in a call that blocks (its state in /proc is S), up to 5 s.
    bool blocked() const {
        const auto deadline = support::Clock::now() + std::chrono::seconds(5);
        while (support::remaining_ms(deadline) > 0) {
            const std::string stat = read_proc("stat");
            const std::size_t paren = stat.rfind(')');
            if (paren != std::string::npos && paren + 2 < stat.size() && stat[paren + 2] == 'S') return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    std::string err() const { return dir_.read("err.txt"); }

private:
    std::string read_proc(const char* what) const {
        const std::string path = "/proc/" + std::to_string(child_.pid()) + "/" + what;
        const int fd = open(path.c_str(), O_RDONLY);
        if (fd < 0) return {};
        char buf[512];
        const ssize_t n = read(fd, buf, sizeof buf);
        close(fd);
        return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
    }

    const e2e::TempDir& dir_;
    support::ChildProcess child_;  // killed and reaped with this object when it still runs
};

// ---------------------------------------------------------------------------------------------
// Blocked on a file: a test file that is a FIFO whose reader never reads.

struct BlockedCase {
    const char* name;
    int signal;
};

class BlockedOnTheTestFile : public testing::TestWithParam<BlockedCase> {};

TEST_P(BlockedOnTheTestFile, EndsOnTheSignalAndSaysWhatWasLeft) {
    e2e::TempDirWithDirections dir;
    ASSERT_EQ(mkfifo(dir.file("ff").c_str(), 0644), 0);
    const int reader = open(dir.file("ff").c_str(), O_RDONLY | O_NONBLOCK);  // holds it open, never reads
    ASSERT_GE(reader, 0);
    Child child(dir, true_false_answers("ff", 5000, true));
    ASSERT_TRUE(child.blocked());
    child.signal(GetParam().signal);
    EXPECT_EQ(child.wait(5000), 128 + GetParam().signal);
    EXPECT_THAT(child.err(), HasSubstr("zuftest: cannot write 'ff': "));
    EXPECT_THAT(child.err(), HasSubstr(" bytes were left unwritten\n"));
    close(reader);
}

INSTANTIATE_TEST_SUITE_P(Signals, BlockedOnTheTestFile,
                         testing::Values(BlockedCase{"Sigterm", SIGTERM}, BlockedCase{"Sigint", SIGINT},
                                         BlockedCase{"Sighup", SIGHUP}, BlockedCase{"Sigquit", SIGQUIT}),
                         support::CaseName());

// A directions file that is a FIFO whose writer stays silent: the program waits on it, and
// the interrupt key or a signal still ends the run with the terminal given back.
TEST(BlockedOnTheDirectionsFile, EndsOnCtrlCOrASignal) {
    for (const int sig : {0, SIGTERM, SIGQUIT}) {
        SCOPED_TRACE(sig == 0 ? "Ctrl+C" : strsignal(sig));
        e2e::TempDir dir;
        ASSERT_EQ(mkfifo(dir.file(flow::kDirections).c_str(), 0644), 0);
        const int writer = open(dir.file(flow::kDirections).c_str(), O_RDWR);  // holds it open, never writes
        ASSERT_GE(writer, 0);
        e2e::Session s(dir);
        ASSERT_TRUE(s.wait_for("Created by Quorvent")) << s.screen();
        s.settle();
        if (sig == 0)
            s.send("\x03");
        else
            s.signal(sig);
        EXPECT_EQ(s.wait_exit(), 128 + (sig == 0 ? SIGINT : sig)) << s.screen();
        EXPECT_EQ(s.mode().c_lflag, s.initial_mode().c_lflag);
        EXPECT_EQ(s.pen_fg(), -1);
        close(writer);
    }
}

// The terminal's output suspended (as by Ctrl+S in a terminal's own flow control): the program
// blocks writing the screen; signals still end it, at once, with the terminal's mode back.
TEST(SuspendedTerminal, SignalsStillEndTheRun) {
    e2e::TempDirWithDirections dir;
    e2e::Session s(dir);
    ASSERT_NO_FATAL_FAILURE(flow::name_test_file(s, "t.txt"));
    s.suspend_output(true);
    s.send("y\r");
    std::string title(200, 'x');
    for (int i = 0; i < 30; ++i) s.send(title + "\r");  // more echo than the terminal buffers
    s.settle(300);                                      // by now the program sits in a write
    s.signal(SIGTERM);
    s.signal(SIGTERM);
    s.signal(SIGINT);
    const int status = s.wait_exit(3000);
    s.suspend_output(false);
    EXPECT_EQ(status, 128 + SIGTERM);
    EXPECT_EQ(s.mode().c_lflag, s.initial_mode().c_lflag);
}

// ---------------------------------------------------------------------------------------------
// A failure of the last hand-over is reported, and the first failure gives the status.

struct LastHandOver {
    const char* name;
    std::string input;
    const char* stdout_path;  // standard output goes here instead of a file of the folder
    rlim_t file_limit;        // RLIMIT_FSIZE for the child
    int status;
    std::vector<std::string> errors;  // the lines on standard error, in order
};

void PrintTo(const LastHandOver& c, std::ostream* os) { *os << c.name; }

class LastHandOverFails : public testing::TestWithParam<LastHandOver> {};

TEST_P(LastHandOverFails, IsReportedWithItsStatus) {
    const LastHandOver& c = GetParam();
    e2e::TempDirWithDirections dir;
    const int out = c.stdout_path != nullptr ? open(c.stdout_path, O_WRONLY) : -1;
    Child child(
        dir, c.input,
        [limit = c.file_limit] {
            const rlimit r{limit, limit};
            setrlimit(RLIMIT_FSIZE, &r);
        },
        out);
    EXPECT_EQ(child.wait(), c.status) << child.err();
    std::string expected;
    for (const std::string& line : c.errors) expected += "zuftest: " + line + "\n";
    EXPECT_EQ(child.err(), expected);
    if (out >= 0) close(out);
}

INSTANTIATE_TEST_SUITE_P(Failures, LastHandOverFails,
                         testing::Values(LastHandOver{"StandardOutputFull",
                                                      "t.txt\n" + flow::decline_from(0) + "\n",
                                                      "/dev/full",
                                                      RLIM_INFINITY,
                                                      28,
                                                      {"cannot write to 'standard output': No space left on device"}},
                                         LastHandOver{"TestFileTooLarge",
                                                      true_false_answers("t.txt", 100),
                                                      "/dev/null",
                                                      4096,
                                                      101,
                                                      {"cannot write 't.txt': only part was stored (File too large)"}},
                                         LastHandOver{"InputEndedThenTheTestFileFailed",
                                                      true_false_answers("t.txt", 100)
                                                          .substr(0, true_false_answers("t.txt", 100).size() - 40),
                                                      "/dev/null",
                                                      4096,
                                                      1,
                                                      {"the input ended before the test was finished",
                                                       "cannot write 't.txt': only part was stored (File too large)"}}),
                         support::CaseName());

// A descriptor that says "try again" is waited for: standard output a pipe in non-blocking
// mode whose reader is slow still gets the whole transcript.
TEST(NonBlockingOutput, IsWaitedFor) {
    e2e::TempDirWithDirections dir;
    int pipe_fds[2];
    ASSERT_EQ(pipe(pipe_fds), 0);
    fcntl(pipe_fds[1], F_SETFL, O_NONBLOCK);
    Child child(dir, true_false_answers("t.txt", 3000), {}, pipe_fds[1]);
    close(pipe_fds[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::string transcript;
    char buf[65536];
    for (ssize_t n; (n = read(pipe_fds[0], buf, sizeof buf)) > 0;) transcript.append(buf, static_cast<std::size_t>(n));
    close(pipe_fds[0]);
    EXPECT_EQ(child.wait(), 0) << child.err();
    EXPECT_THAT(transcript, HasSubstr(flow::kFarewell));
}

// A read error on standard input is the automatic stop with the system's reason, not an end of
// input.
TEST(ReadError, OnStandardInputIsReported) {
    e2e::TempDirWithDirections dir;
    Child child(dir, "", [] { dup2(open("/", O_RDONLY | O_DIRECTORY), 0); });
    EXPECT_EQ(child.wait(), EISDIR);
    EXPECT_EQ(child.err(), "zuftest: cannot read 'standard input': " + std::string(std::strerror(EISDIR)) + "\n");
    EXPECT_THAT(dir.read("out.txt"), HasSubstr("Runtime error 21 at 0x"));
}

// ---------------------------------------------------------------------------------------------
// The directions file is made only as a new file in the folder; one that cannot be read is
// reported, never replaced.

TEST(DirectionsFileSafety, IsNeverCreatedThroughALink) {
    e2e::TempDir dir;
    e2e::TempDir elsewhere;
    ASSERT_EQ(symlink(elsewhere.file("target.txt").c_str(), dir.file(flow::kDirections).c_str()), 0);
    const auto run = e2e::run_piped(dir, "t.txt\n");
    EXPECT_EQ(run.status, EEXIST);
    EXPECT_EQ(run.err, "zuftest: cannot create 'change_directions.txt': " + std::string(std::strerror(EEXIST)) + "\n");
    EXPECT_FALSE(elsewhere.exists("target.txt"));
}

TEST(DirectionsFileSafety, ThatCannotBeReadIsReportedNotReplaced) {
    e2e::TempDir dir;
    ASSERT_EQ(mkdir(dir.file(flow::kDirections).c_str(), 0755), 0);
    const auto run = e2e::run_piped(dir, "t.txt\n");
    EXPECT_EQ(run.status, EISDIR);
    EXPECT_EQ(run.err, "zuftest: cannot read 'change_directions.txt': " + std::string(std::strerror(EISDIR)) + "\n");
}

// ---------------------------------------------------------------------------------------------
// User bytes reach the terminal and standard error only in safe form; files keep them.

TEST(HostileBytes, PipedAnswersEchoedToATerminalAreShownSafely) {
    e2e::TempDirWithDirections dir;
    dir.write("answers.txt", "t.txt\ny\n\x1b[2J\x1b]0;pwned\x07\nB\nC\n" + flow::decline_from(1) + "\n");
    e2e::SessionOptions options;
    options.command = {"/bin/sh", "-c", "exec \"$0\" < answers.txt", e2e::binary()};
    e2e::Session s(dir, options);
    EXPECT_EQ(s.wait_exit(), 0) << s.screen();
    EXPECT_THAT(s.output(), HasSubstr("Title of course   > ^[[2J^[]0;pwned^G\r\n"));
    EXPECT_THAT(s.output(), Not(HasSubstr("\x1b]0;")));
    const std::string title = "\x1b[2J\x1b]0;pwned\x07";
    EXPECT_EQ(dir.read("t.txt").substr(0, title.size()), title);
}

// A NUL in a typed name would make the system see a shorter one: the name is refused as one no
// file can have, and no other file is made.
TEST(HostileBytes, ANulInAFileNameCreatesNoOtherFile) {
    e2e::TempDirWithDirections dir;
    const auto run = e2e::run_piped(dir, std::string("a\0b.txt\n", 8));
    EXPECT_EQ(run.status, EINVAL);
    EXPECT_EQ(run.err, "zuftest: cannot create 'a^@b.txt': " + std::string(std::strerror(EINVAL)) + "\n");
    EXPECT_FALSE(dir.exists("a"));
}

TEST(HostileBytes, AFileNameOnStandardErrorIsShownSafely) {
    e2e::TempDirWithDirections dir;
    const auto run = e2e::run_piped(dir, "no\x1b]0;pwned\x07\xe9\x0e/t.txt\n");
    EXPECT_EQ(run.err,
              "zuftest: cannot create 'no^[]0;pwned^G\\xE9^N/t.txt': " + std::string(std::strerror(ENOENT)) + "\n");
}

// ---------------------------------------------------------------------------------------------
// A key means the same at any moment: the quit and suspend keys pressed between two answers
// are keys, not signals.

TEST(KeysBetweenAnswers, NeitherQuitNorSuspend) {
    e2e::TempDirWithDirections dir;
    e2e::Session s(dir);
    ASSERT_TRUE(s.wait_for(" > ")) << s.screen();
    s.send("t.txt\r" + std::string(200, '\x1c') + std::string(50, '\x1a') + "\r");
    ASSERT_TRUE(s.wait_for(flow::offer(0))) << s.screen();
    s.settle();
    flow::decline_from(s, 0);
    EXPECT_TRUE(dir.exists("t.txt"));
}

// ---------------------------------------------------------------------------------------------
// Fatal signals without a handler of their own give the terminal back, then kill the program
// by that same signal.

class FatalSignal : public testing::TestWithParam<int> {};

TEST_P(FatalSignal, RestoresTheTerminalFirst) {
    e2e::TempDirWithDirections dir;
    e2e::Session s(dir);
    ASSERT_TRUE(s.wait_for(" > ")) << s.screen();
    s.signal(GetParam());
    EXPECT_EQ(s.wait_exit(), 128 + GetParam());
    EXPECT_EQ(s.mode().c_lflag, s.initial_mode().c_lflag);
    EXPECT_EQ(s.mode().c_iflag, s.initial_mode().c_iflag);
    EXPECT_EQ(s.pen_fg(), -1) << "the text colour was not given back";
    EXPECT_TRUE(s.cursor_visible());
}

INSTANTIATE_TEST_SUITE_P(Signals, FatalSignal,
                         testing::Values(SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGPROF, SIGVTALRM, SIGTRAP, SIGSYS,
                                         SIGPWR),
                         [](const testing::TestParamInfo<int>& param_info) {
                             return std::string(sigabbrev_np(param_info.param));
                         });

// ---------------------------------------------------------------------------------------------
// Stopped and continued by the shell's job control: the terminal is the shell's while the
// program is stopped, and the program's again, with the prompt and the line as they were, when
// it is continued.

TEST(StopAndContinue, KeepTheLine) {
    e2e::TempDirWithDirections dir;
    e2e::SessionOptions options;
    options.command = {"bash", "--norc", "--noprofile", "--noediting", "-i"};
    options.env = {{"PS1", "$ "}};
    e2e::Session s(dir, options);
    ASSERT_TRUE(s.wait_for("$ ")) << s.screen();
    s.send("echo $$ > shell.pid; " + e2e::binary() + "\r");
    ASSERT_TRUE(s.wait_for("(For ease")) << s.screen();
    ASSERT_TRUE(s.wait_for(" > ")) << s.screen();
    s.send("abd");
    ASSERT_TRUE(s.wait_for(" > abd")) << s.screen();
    // The program is the shell's only child.
    const int shell = std::stoi(dir.read("shell.pid"));
    const pid_t program =
        std::stoi(read_file("/proc/" + std::to_string(shell) + "/task/" + std::to_string(shell) + "/children"));
    kill(program, SIGTSTP);
    ASSERT_TRUE(s.wait_for("Stopped")) << s.screen();
    EXPECT_NE(s.mode().c_lflag & ECHO, 0U) << "the shell got the terminal back in its own mode";
    s.send("fg\r");
    ASSERT_TRUE(s.wait_until([](const e2e::Session& x) {
        return flow::row_of(x, "fg") >= 0 && x.screen().rfind(" > abd") > x.screen().find("fg");
    })) << s.screen();
    s.send("\x1b[DX\r");  // Left, then X over the d
    ASSERT_TRUE(s.wait_for(flow::offer(0))) << s.screen();
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(s.wait_for(flow::offer(i))) << s.screen();
        s.send("n\r");
    }
    ASSERT_TRUE(s.wait_for("<-Press any key to quit->")) << s.screen();
    s.send("q");
    // The shell's prompt again, under the farewell: only then may the shell be given a line.
    ASSERT_TRUE(s.wait_until([](const e2e::Session& x) {
        const int farewell = flow::row_of(x, "<-Press any key to quit->");
        return farewell >= 0 && x.row(farewell + 1).rfind('$', 0) == 0;
    })) << s.screen();
    EXPECT_TRUE(dir.exists("abX"));
    s.send("exit\r");
    EXPECT_EQ(s.wait_exit(), 0);
}

}  // namespace
