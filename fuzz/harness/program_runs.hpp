#pragma once
// Whole runs of the program inside a fuzz target's process (support::InProcessRuns): standard
// input holds the answers, the output goes to /dev/null and standard error is kept, in a
// scratch folder in memory made once per process.
#include <string>
#include <string_view>

#include "support/in_process_run.hpp"
#include "support/temp_dir.hpp"

namespace fuzz {

struct RunResult {
    int status;
    std::string errors;  // what the run wrote to standard error
};

class ProgramRuns {
public:
    const support::TempDir& folder() const { return folder_; }

    RunResult run(std::string_view answers);

private:
    support::TempDir folder_{support::TempDir::Place::memory};
    support::InProcessRuns runs_{support::InProcessRuns::Output::dropped};
};

// What every ending must show: the status 0 (a normal end), 1 (the input ended) or a system
// error number (the automatic stop), and a report on standard error exactly when it is not 0.
void check_ending(const RunResult& result);

}  // namespace fuzz
