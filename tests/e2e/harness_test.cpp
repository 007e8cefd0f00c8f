// The harnesses that start children leave none behind: a child that ignores SIGTERM, the
// processes it started, a shell's background job and a child whose test process has ended are
// all gone once the test is done with them.
#include "harness/harness.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "support/process.hpp"

namespace {

// True once the process has ended (gone, or a zombie that nobody here is to reap), within 2 s.
bool ends_soon(pid_t pid) {
    const auto deadline = support::Clock::now() + std::chrono::seconds(2);
    for (;;) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        if (!std::getline(stat, line)) return true;
        const std::size_t paren = line.rfind(')');
        if (paren != std::string::npos && paren + 2 < line.size() && line[paren + 2] == 'Z') return true;
        if (support::remaining_ms(deadline) == 0) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

pid_t pid_in(const e2e::TempDir& dir, const std::string& file) {
    const std::string text = dir.read(file);
    return text.empty() ? -1 : static_cast<pid_t>(std::stol(text));
}

// A child that ignores SIGTERM and sleeps; `parent` is the process it is tied to.
pid_t start_sleeper(pid_t parent) {
    const pid_t pid = fork();
    if (pid == 0) {
        support::reset_child_signals();
        support::tie_child_to(parent);
        ::signal(SIGTERM, SIG_IGN);
        execlp("sleep", "sleep", "30", static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

TEST(ChildProcess, DroppedWhileItRunsIsKilledAndReaped) {
    const pid_t pid = start_sleeper(getpid());
    ASSERT_GT(pid, 0);
    { const support::ChildProcess child(pid); }
    errno = 0;
    EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), -1) << "not reaped";
    EXPECT_EQ(errno, ECHILD);
}

TEST(ChildProcess, EndsWithTheProcessThatStartedIt) {
    int pids[2];
    ASSERT_EQ(pipe(pids), 0);
    const pid_t middle = fork();
    ASSERT_GE(middle, 0);
    if (middle == 0) {
        const pid_t sleeper = start_sleeper(getpid());
        (void)!write(pids[1], &sleeper, sizeof sleeper);
        _exit(0);  // without reaping it
    }
    close(pids[1]);
    pid_t sleeper = -1;
    ASSERT_EQ(read(pids[0], &sleeper, sizeof sleeper), static_cast<ssize_t>(sizeof sleeper));
    close(pids[0]);
    waitpid(middle, nullptr, 0);
    ASSERT_GT(sleeper, 0);
    EXPECT_TRUE(ends_soon(sleeper));
}

TEST(RunCommand, GivenUpOnKillsTheChildAndWhatItStarted) {
    e2e::TempDir dir;
    const auto run =
        e2e::run_command(dir, {"sh", "-c", "trap '' TERM; sleep 30 & echo $! > sleeper.pid; wait"}, "", 300);
    EXPECT_EQ(run.status, 128 + SIGKILL);
    EXPECT_NE(run.err.find("[run_piped: killed after 300 ms]"), std::string::npos) << run.err;
    const pid_t sleeper = pid_in(dir, "sleeper.pid");
    ASSERT_GT(sleeper, 0);
    EXPECT_TRUE(ends_soon(sleeper));
}

// A shell's background job has a process group of its own, in the shell's session.
TEST(Session, DroppedKillsTheJobsOfItsShell) {
    e2e::TempDir dir;
    pid_t sleeper = -1;
    {
        e2e::SessionOptions options;
        options.command = {"bash", "--norc", "--noprofile", "--noediting", "-i"};
        options.env = {{"PS1", "$ "}};
        e2e::Session s(dir, options);
        ASSERT_TRUE(s.wait_for("$ ")) << s.screen();
        s.send("sleep 30 & echo $! > sleeper.pid; echo started\r");
        ASSERT_TRUE(s.wait_until([](const e2e::Session& x) {
            return x.screen().find("\nstarted") != std::string::npos;
        })) << s.screen();
        sleeper = pid_in(dir, "sleeper.pid");
    }
    ASSERT_GT(sleeper, 0);
    EXPECT_TRUE(ends_soon(sleeper));
}

}  // namespace
