// The whole program driven through pipes by a generated answer file: a small test, and a large
// one with thousands of true/false statements and an essay question grown by thousands of
// 254-character additions into one test-file line of over a megabyte.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

using support::TempDir;

// The answers of one run: a new test file, true/false and essay accepted, the rest declined.
std::string answers(int statements, int additions) {
    std::string a = "test.txt\n";
    a += "n\nn\ny\n";  // header, test directions declined; true/false accepted
    for (int i = 1; i <= statements; ++i) {
        a += "Statement " + std::to_string(i) + ": the quick brown fox jumps over the lazy dog, true or false?\n";
        a += i < statements ? "y\n" : "n\n";
    }
    a += "n\nn\nn\nn\n";  // multiple choice, matching, completion, short answer declined
    a += "y\n1\n";        // one essay question
    a += "Describe the water cycle and the part the sun plays in it.\n";
    const std::string addition(254, 'w');
    for (int i = 0; i < additions; ++i) a += "y\n" + addition + "\n";
    a += "n\n3\n";  // no more space; three answer lines
    return a;
}

struct RunResult {
    int status = -1;
    std::size_t output_bytes = 0;
};

// Starts the program in `dir`, writes `input` to its standard input and reads its standard
// output until it ends.
RunResult run_program(const fs::path& dir, const std::string& input) {
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        if (::chdir(dir.c_str()) != 0) ::_exit(126);
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::execl(ZUFTEST_BINARY, ZUFTEST_BINARY, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::fcntl(in[1], F_SETFL, O_NONBLOCK);

    RunResult result;
    std::size_t written = 0;
    int to_child = in[1];
    char buffer[65536];
    for (;;) {
        pollfd fds[2] = {{out[0], POLLIN, 0}, {to_child, POLLOUT, 0}};
        if (::poll(fds, to_child >= 0 ? 2 : 1, 10000) <= 0) break;
        if (to_child >= 0 && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
            const ssize_t n = ::write(to_child, input.data() + written, input.size() - written);
            if (n > 0) written += static_cast<std::size_t>(n);
            if (written == input.size() || (n < 0 && errno != EAGAIN)) {
                ::close(to_child);
                to_child = -1;
            }
        }
        if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            const ssize_t n = ::read(out[0], buffer, sizeof buffer);
            if (n <= 0) break;
            result.output_bytes += static_cast<std::size_t>(n);
        }
    }
    if (to_child >= 0) ::close(to_child);
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

void BM_ProgramThroughPipes(benchmark::State& state) {
    std::signal(SIGPIPE, SIG_IGN);
    const int statements = static_cast<int>(state.range(0));
    const int additions = static_cast<int>(state.range(1));
    const TempDir dir;
    const std::string input = answers(statements, additions);
    const std::string test_file = dir.file("test.txt");

    // A first run creates the directions file, so that every timed run finds it.
    if (run_program(dir.path(), input).status != 0) {
        state.SkipWithError("the first run failed");
        return;
    }
    RunResult last;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(test_file);
        state.ResumeTiming();
        last = run_program(dir.path(), input);
    }
    if (last.status != 0) {
        state.SkipWithError(("exit status " + std::to_string(last.status)).c_str());
        return;
    }
    const auto size = fs::file_size(test_file);
    if (size < static_cast<std::uintmax_t>(additions) * 254) {
        state.SkipWithError("the test file is short of the essay line");
        return;
    }
    state.counters["test_file_bytes"] = static_cast<double>(size);
    state.counters["answer_bytes"] = static_cast<double>(input.size());
    state.counters["transcript_bytes"] = static_cast<double>(last.output_bytes);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.size()));
}

BENCHMARK(BM_ProgramThroughPipes)
    ->ArgNames({"statements", "additions"})
    ->Args({2, 2})
    ->Args({3000, 5000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(0.3);

}  // namespace
