// Whole runs of the program through pipes, each paired with its floor: `cat` moving the same
// bytes through the same harness. The program reads the answers from a pipe, writes its
// transcript to a pipe and writes the test file. Its floor is two cats, their CPU times added:
//   - `cat - pad`, reading the same answers from a pipe and then a file `pad` of as many bytes
//     as the transcript has more than the answers, writing it all to a pipe: the input read and
//     a transcript of the same size written;
//   - `cat < copy > file`, writing a copy of the test file into a new file: the test file
//     written.
// Both cats read from the page cache as well (pad and copy), which the program does not, and
// start twice: a floor a little above the bare cost of moving the bytes.
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "answers.hpp"
#include "figures.hpp"
#include "measured_run.hpp"
#include "median.hpp"

namespace bench {
namespace {

namespace fs = std::filesystem;
using support::TempDir;

constexpr int kRuns = 31;
// Additions of 254 characters that make the essay question one line of at least 10 MiB.
constexpr int kTenMegabyteAdditions = (10 * 1024 * 1024 + kAdditionLength - 1) / kAdditionLength;

struct Workload {
    std::string name;
    int statements;
    int additions;
};

// What the paired runs of one workload gave.
struct Result {
    double program_ms;
    double floor_ms;
    double peak_kib;
    double ratio;       // the median of the pairs' program / floor
    std::string sizes;  // the bytes moved, for the note
};

// The bytes the program moves in one run, learnt from a first run.
struct Moved {
    std::uint64_t input;
    std::uint64_t transcript;
    std::uint64_t test_file;
};

class PairedRuns {
public:
    PairedRuns(const TempDir& dir, const Workload& workload)
        : dir_(dir), workload_(workload), input_(answers(workload.statements, workload.additions)) {}

    Result run() {
        const Moved moved = learn();
        write_floor_files(moved);
        std::vector<double> program_ms, floor_ms, peak_kib, ratios;
        for (int i = 0; i < kRuns; ++i) {
            // Turn about, so that neither side always finds the caches as the other left them.
            if (i % 2 == 1) floor_ms.push_back(run_floor(moved));
            const Measured program = run_program(moved);
            program_ms.push_back(program.cpu_ms);
            peak_kib.push_back(program.peak_kib);
            if (i % 2 == 0) floor_ms.push_back(run_floor(moved));
            ratios.push_back(program_ms.back() / floor_ms.back());
        }
        fs::remove(dir_.file("pad"));
        fs::remove(dir_.file("copy"));
        return {median(program_ms), median(floor_ms), median(peak_kib), median(ratios), sizes(moved)};
    }

private:
    Measured run_program_once() const {
        fs::remove(dir_.file(kTestFileName));  // a new file each time: no question to replace it
        return run_measured({{ZUFTEST_BINARY}, dir_.path(), input_, "", ""});
    }

    Moved learn() const {
        const Measured first = run_program_once();
        if (first.status != 0) fail("the program ended with status " + std::to_string(first.status));
        const Moved moved{input_.size(), first.output_bytes, fs::file_size(dir_.file(kTestFileName))};
        if (moved.test_file < static_cast<std::uint64_t>(workload_.additions) * kAdditionLength)
            fail("the test file is short of the essay line");
        return moved;
    }

    Measured run_program(const Moved& moved) const {
        const Measured m = run_program_once();
        if (m.status != 0 || m.output_bytes != moved.transcript ||
            fs::file_size(dir_.file(kTestFileName)) != moved.test_file)
            fail("a run gave another transcript or test file than the first");
        return m;
    }

    void write_floor_files(const Moved& moved) const {
        const std::uint64_t extra = moved.transcript > moved.input ? moved.transcript - moved.input : 0;
        std::ofstream(dir_.file("pad"), std::ios::binary) << std::string(extra, 'p');
        fs::copy_file(dir_.file(kTestFileName), dir_.file("copy"), fs::copy_options::overwrite_existing);
    }

    double run_floor(const Moved& moved) const {
        const Measured transcript = run_measured({{"cat", "-", "pad"}, dir_.path(), input_, "", ""});
        fs::remove(dir_.file("written"));
        const Measured file = run_measured({{"cat"}, dir_.path(), "", dir_.file("copy"), dir_.file("written")});
        if (transcript.status != 0 || file.status != 0 || transcript.output_bytes < moved.transcript ||
            fs::file_size(dir_.file("written")) != moved.test_file)
            fail("cat did not move the bytes");
        return transcript.cpu_ms + file.cpu_ms;
    }

    static std::string sizes(const Moved& moved) {
        // One decimal, in kB below a megabyte and in MB above.
        auto size = [](std::uint64_t bytes) {
            const bool mega = bytes >= 1'000'000;
            const std::uint64_t unit = mega ? 1'000'000 : 1'000;
            const std::uint64_t tenths = (bytes * 10 + unit / 2) / unit;
            return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + (mega ? " MB" : " kB");
        };
        return "in " + size(moved.input) + ", out " + size(moved.transcript) + ", file " + size(moved.test_file);
    }

    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("piped run, " + workload_.name + ": " + what);
    }

    const TempDir& dir_;
    Workload workload_;
    std::string input_;
};

}  // namespace

void add_piped_figures(Table& table, const TempDir& dir) {
    const std::vector<Workload> workloads = {
        {"1 statement", 1, 0},
        {"1,000 statements", 1000, 0},
        {"32,767 statements", 32767, 0},
        {"100,000 statements", 100000, 0},
        {"essay line of 10 MB", 0, kTenMegabyteAdditions},
    };
    std::vector<Result> results;
    results.reserve(workloads.size());
    for (const Workload& w : workloads) results.push_back(PairedRuns(dir, w).run());
    const Result& one = results[0];
    const Result& thousand = results[1];
    const Result& most = results[3];

    table.group("Through pipes: CPU time of the child (user + system, from wait4), median of " + std::to_string(kRuns) +
                " paired runs, the ratio pair by pair; floor: cat moving the same bytes");
    for (std::size_t i = 0; i < workloads.size(); ++i)
        table.add(
            {workloads[i].name, results[i].program_ms, results[i].floor_ms, "ms", results[i].sizes, results[i].ratio});

    table.group("Peak memory of the child (ru_maxrss), median of " + std::to_string(kRuns) +
                " runs; floor: the 1-statement run");
    table.add({"100,000 statements", most.peak_kib, one.peak_kib, "KiB", ""});
    table.add({"essay line of 10 MB", results[4].peak_kib, one.peak_kib, "KiB", ""});

    // The run's fixed cost (start, title, directions file, the other sections) taken away.
    auto per_statement_us = [&](const Result& r, int statements) {
        return (r.program_ms - one.program_ms) * 1000.0 / (statements - 1);
    };
    table.group("Cost per statement: CPU beyond the 1-statement run, per statement added; floor: at 1,000");
    table.add({"100,000 statements", per_statement_us(most, 100000), per_statement_us(thousand, 1000), "us", ""});
}

}  // namespace bench
