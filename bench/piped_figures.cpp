// Whole runs of the program through pipes, each paired with its floor: zuftest_piped_floor,
// one C process doing only the I/O the run must, through the same harness. The program reads
// the answers from a pipe, writes its transcript to a pipe and writes the test file; the floor
// reads the same answers from a pipe to their end, writes as many bytes as the transcript has
// to the pipe and as many as the test file has into a new file. The two take turns; every
// ratio is the median of the turns' ratios.
#include <filesystem>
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
constexpr const char* kFloorFileName = "floor.txt";
// Additions of 254 characters that make the essay question one line of at least 10 MiB.
constexpr int kTenMegabyteAdditions = (10 * 1024 * 1024 + kAdditionLength - 1) / kAdditionLength;

struct Workload {
    std::string name;
    int statements;
    int additions;
};

// What the paired runs of one workload gave, turn by turn.
struct Result {
    std::vector<double> program_ms;
    std::vector<double> floor_ms;
    std::vector<double> peak_kib;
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
        Result result{{}, {}, {}, sizes(moved)};
        for (int i = 0; i < kRuns; ++i) {
            // Turn about, so that neither side always finds the caches as the other left them.
            if (i % 2 == 1) result.floor_ms.push_back(run_floor(moved));
            const Measured program = run_program(moved);
            result.program_ms.push_back(program.cpu_ms);
            result.peak_kib.push_back(program.peak_kib);
            if (i % 2 == 0) result.floor_ms.push_back(run_floor(moved));
        }
        fs::remove(dir_.file(kFloorFileName));
        return result;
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

    double run_floor(const Moved& moved) const {
        fs::remove(dir_.file(kFloorFileName));
        const Measured floor = run_measured(
            {{PIPED_FLOOR_BINARY, std::to_string(moved.transcript), std::to_string(moved.test_file), kFloorFileName},
             dir_.path(),
             input_,
             "",
             ""});
        if (floor.status != 0 || floor.output_bytes != moved.transcript ||
            fs::file_size(dir_.file(kFloorFileName)) != moved.test_file)
            fail("the floor did not move the bytes");
        return floor.cpu_ms;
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

// Each turn's time beyond the same turn of the 1-statement run, divided by `per`.
std::vector<double> beyond(const std::vector<double>& run, const std::vector<double>& one, double per) {
    std::vector<double> b;
    for (std::size_t i = 0; i < run.size() && i < one.size(); ++i) b.push_back((run[i] - one[i]) / per);
    return b;
}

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

    table.group("Through pipes: CPU time of the child (user + system, from wait4), median of " + std::to_string(kRuns) +
                " turns, the ratio turn by turn; floor: one C process reading the input, writing as many bytes");
    for (std::size_t i = 0; i < workloads.size(); ++i)
        table.add({workloads[i].name, median(results[i].program_ms), median(results[i].floor_ms), "ms",
                   results[i].sizes, median(ratios(results[i].program_ms, results[i].floor_ms))});

    table.group("Peak memory of the child (ru_maxrss), median of " + std::to_string(kRuns) +
                " runs; floor: the 1-statement run");
    table.add({"100,000 statements", median(results[3].peak_kib), median(one.peak_kib), "KiB", ""});
    table.add({"essay line of 10 MB", median(results[4].peak_kib), median(one.peak_kib), "KiB", ""});

    // The run's fixed cost (start, title, directions file, the other sections) taken away on
    // both sides, turn by turn.
    table.group("Cost of the work: CPU beyond the 1-statement run of the same turn, both sides; floor: the floor's");
    auto add_beyond = [&](const std::string& figure, const Result& r, double per, const std::string& unit) {
        const std::vector<double> program = beyond(r.program_ms, one.program_ms, per);
        const std::vector<double> floor = beyond(r.floor_ms, one.floor_ms, per);
        table.add({figure, median(program), median(floor), unit, "", median(ratios(program, floor))});
    };
    add_beyond("32,767 statements, per statement added", results[2], 32766 / 1e6, "ns");
    add_beyond("100,000 statements, per statement added", results[3], 99999 / 1e6, "ns");
    add_beyond("essay line of 10 MB, the whole line", results[4], 1, "ms");
}

}  // namespace bench
