// Whole runs of the program through pipes, each paired with its floor: zuftest_piped_floor,
// one C process doing only the I/O the run must, through the same harness. The program reads
// the answers from a pipe, writes its transcript to a pipe and writes the test file; the floor
// reads the same answers from a pipe to their end, writes as many bytes as the transcript has
// to the pipe and as many as the test file has into a new file. Beside them runs
// zuftest_piped_reference, a loop written by hand for these answers that writes the bytes of
// each item as the program does, as a yardstick for the cost per item. The three take turns;
// every ratio is the median of the turns' ratios.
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
constexpr const char* kReferenceFileName = "reference.txt";
// Additions of 254 characters that make the essay question one line of at least 10 MiB.
constexpr int kTenMegabyteAdditions = (10 * 1024 * 1024 + kAdditionLength - 1) / kAdditionLength;

struct Workload {
    std::string name;
    int statements;
    int additions;
};

// The bytes the program moves in one run, learnt from a first run.
struct Moved {
    std::uint64_t input;
    std::uint64_t transcript;
    std::uint64_t test_file;
};

// What the reference loop writes in one run: the program's bytes of each item, without what
// the program writes before the first and after the last.
struct Written {
    std::uint64_t transcript;
    std::uint64_t test_file;
    bool operator==(const Written&) const = default;
};

// What the paired runs of one workload gave, turn by turn.
struct Result {
    std::vector<double> program_ms;
    std::vector<double> floor_ms;
    std::vector<double> reference_ms;
    std::vector<double> peak_kib;
    std::string sizes;  // the bytes moved, for the note
    Moved moved;
    Written reference;
};

class PairedRuns {
public:
    PairedRuns(const TempDir& dir, const Workload& workload)
        : dir_(dir), workload_(workload), input_(answers(workload.statements, workload.additions)) {}

    // How many more bytes the program writes than the reference loop, from one run of each.
    Written bytes_beyond_reference() const {
        const Moved moved = learn();
        const Written reference = run_reference_once();
        return beyond_reference(moved, reference);
    }

    static Written beyond_reference(const Moved& moved, const Written& reference) {
        return {moved.transcript - reference.transcript, moved.test_file - reference.test_file};
    }

    Result run() {
        const Moved moved = learn();
        const Written reference = run_reference_once();
        Result result{{}, {}, {}, {}, sizes(moved), moved, reference};
        for (int i = 0; i < kRuns; ++i) {
            // In turn, so that no side always finds the caches as another left them.
            for (int side = 0; side < 3; ++side) {
                switch ((i + side) % 3) {
                    case 0: {
                        const Measured program = run_program(moved);
                        result.program_ms.push_back(program.cpu_ms);
                        result.peak_kib.push_back(program.peak_kib);
                        break;
                    }
                    case 1: result.floor_ms.push_back(run_floor(moved)); break;
                    default: result.reference_ms.push_back(run_reference(reference));
                }
            }
        }
        fs::remove(dir_.file(kFloorFileName));
        fs::remove(dir_.file(kReferenceFileName));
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

    Measured run_reference_measured() const {
        fs::remove(dir_.file(kReferenceFileName));
        return run_measured({{PIPED_REFERENCE_BINARY, kReferenceFileName}, dir_.path(), input_, "", ""});
    }

    Written run_reference_once() const {
        const Measured m = run_reference_measured();
        if (m.status != 0) fail("the reference loop ended with status " + std::to_string(m.status));
        return {m.output_bytes, fs::file_size(dir_.file(kReferenceFileName))};
    }

    double run_reference(const Written& first) const {
        const Measured m = run_reference_measured();
        if (m.status != 0 || Written{m.output_bytes, fs::file_size(dir_.file(kReferenceFileName))} != first)
            fail("the reference loop gave other bytes than at first");
        return m.cpu_ms;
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

// The reference loop is a yardstick only if each item costs it the program's bytes: then the
// program writes the same number of bytes more than it in every run of one kind of item.
void check_reference(const TempDir& dir, const std::vector<Workload>& workloads, const std::vector<Result>& results) {
    auto beyond_reference = [](const Result& r) { return PairedRuns::beyond_reference(r.moved, r.reference); };
    const Written statements = beyond_reference(results[0]);
    const Written additions = PairedRuns(dir, {"one addition", 0, 1}).bytes_beyond_reference();
    for (std::size_t i = 0; i < workloads.size(); ++i) {
        if (beyond_reference(results[i]) != (workloads[i].additions > 0 ? additions : statements))
            throw std::runtime_error("piped run, " + workloads[i].name +
                                     ": the reference loop writes other bytes per item than the program");
    }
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
    check_reference(dir, workloads, results);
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
    // both sides, turn by turn: for the program, then for the reference loop in its place.
    using Side = std::vector<double> Result::*;
    auto add_costs = [&](Side side) {
        auto add = [&](const std::string& figure, const Result& r, double per, const std::string& unit) {
            const std::vector<double> cost = beyond(r.*side, one.*side, per);
            const std::vector<double> floor = beyond(r.floor_ms, one.floor_ms, per);
            table.add({figure, median(cost), median(floor), unit, "", median(ratios(cost, floor))});
        };
        add("32,767 statements, per statement added", results[2], 32766 / 1e6, "ns");
        add("100,000 statements, per statement added", results[3], 99999 / 1e6, "ns");
        add("essay line of 10 MB, the whole line", results[4], 1, "ms");
    };
    table.group("Cost of the work: CPU beyond the 1-statement run of the same turn, both sides; floor: the floor's");
    add_costs(&Result::program_ms);
    table.group(
        "The same cost for a loop written by hand that writes each item's bytes as the program does "
        "(zuftest_piped_reference); floor: the floor's");
    add_costs(&Result::reference_ms);
}

}  // namespace bench
