#pragma once
// Whole runs of the program inside a fuzz target's process: control::run on a console whose
// standard input is a memory file holding the answers, whose output goes to /dev/null and whose
// standard error is kept, in a scratch folder made once per process. The program names its
// files relative to the current directory, so each run takes place inside the folder.
#include <string>
#include <string_view>

#include "harness/memory_file.hpp"
#include "harness/scratch_folder.hpp"

namespace fuzz {

struct RunResult {
    int status;
    std::string errors;  // what the run wrote to standard error
};

class ProgramRuns {
public:
    ProgramRuns();
    ~ProgramRuns();
    ProgramRuns(const ProgramRuns&) = delete;
    ProgramRuns& operator=(const ProgramRuns&) = delete;

    const ScratchFolder& folder() const { return folder_; }

    RunResult run(std::string_view answers);

private:
    ScratchFolder folder_;
    MemoryFile input_{"answers"};
    MemoryFile errors_{"errors"};
    int null_;  // /dev/null, for the screen's output
};

// What every ending must show: the status 0 (a normal end), 1 (the input ended) or a system
// error number (the automatic stop), and a report on standard error exactly when it is not 0.
void check_ending(const RunResult& result);

}  // namespace fuzz
