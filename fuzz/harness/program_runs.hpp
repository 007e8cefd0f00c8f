#pragma once
// Whole runs of the program inside a fuzz target's process: control::run on a console whose
// output goes to /dev/null and whose standard error is kept, in a scratch folder in memory made
// once per process. Standard input is a memory file holding the answers, or a socket that hands
// them over in pieces, each read on its own, so that lines are split across reads.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "control/settings.hpp"
#include "support/memory_file.hpp"
#include "support/temp_dir.hpp"

namespace fuzz {

struct RunResult {
    int status;
    std::string errors;  // what the run wrote to standard error
};

// How a run gets its answers: its answers file (--answers, a name in the scratch folder), and
// the sizes of the pieces standard input hands them over in (all at once when there are none;
// the last size is used again for the rest); and the other options of its command line.
struct RunSettings {
    std::optional<std::string> answers_file;
    control::Settings options;  // its answers_file is that above
    std::vector<std::size_t> pieces;
};

class ProgramRuns {
public:
    ProgramRuns();
    ~ProgramRuns();
    ProgramRuns(const ProgramRuns&) = delete;
    ProgramRuns& operator=(const ProgramRuns&) = delete;

    const support::TempDir& folder() const { return folder_; }

    RunResult run(std::string_view answers, const RunSettings& settings = {});

private:
    int run_on(int input, const RunSettings& settings);
    int run_in_pieces(std::string_view answers, const RunSettings& settings);

    support::TempDir folder_{support::TempDir::Place::memory};
    support::MemoryFile input_{"answers"};
    support::MemoryFile errors_{"errors"};
    int null_;  // /dev/null, for the screen's output
};

// What every ending must show: the status 0 (a normal end), 1 (the input ended) or a system
// error number (the automatic stop), and a report on standard error exactly when it is not 0.
void check_ending(const RunResult& result);

// Pieces of 1 to 256 bytes, most of them short, drawn from `seed`: enough for an input of
// `size` bytes.
std::vector<std::size_t> pieces_for(std::uint64_t seed, std::size_t size);

// A hash of the bytes, for choices a target makes about an input without taking bytes from it.
std::uint64_t hash_of(std::string_view bytes);

}  // namespace fuzz
