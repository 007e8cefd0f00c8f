// The whole program driven through pipes by a generated answer file: a small test, and a large
// one with thousands of true/false statements and an essay question grown by thousands of
// 254-character additions into one test-file line of over a megabyte.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/run_piped.hpp"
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

// A bound that only a run that hangs reaches.
constexpr int kRunTimeoutMs = 300000;

support::Finished run_program(const TempDir& dir, const std::string& input) {
    return support::run_piped(ZUFTEST_BINARY, dir, input, kRunTimeoutMs);
}

void BM_ProgramThroughPipes(benchmark::State& state) {
    const int statements = static_cast<int>(state.range(0));
    const int additions = static_cast<int>(state.range(1));
    const TempDir dir;
    const std::string input = answers(statements, additions);
    const std::string test_file = dir.file("test.txt");

    // A first run creates the directions file, so that every timed run finds it.
    if (run_program(dir, input).status != 0) {
        state.SkipWithError("the first run failed");
        return;
    }
    support::Finished last{"", "", -1};
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(test_file);
        state.ResumeTiming();
        last = run_program(dir, input);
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
    state.counters["transcript_bytes"] = static_cast<double>(last.out.size());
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
