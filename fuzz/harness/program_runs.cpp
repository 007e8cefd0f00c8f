#include "harness/program_runs.hpp"

#include "harness/check.hpp"

namespace fuzz {

RunResult ProgramRuns::run(std::string_view answers) {
    support::Finished finished = runs_.run(folder_, answers);
    return RunResult{finished.status, std::move(finished.err)};
}

void check_ending(const RunResult& result) {
    // The system's error numbers run from 1 to 133 here; the short write's code is among them.
    require(result.status >= 0 && result.status <= 133, "the exit status is neither 0, 1 nor an error number");
    // A normal end may say which answers it refused; a run that failed always says why.
    require(result.status == 0 || !result.errors.empty(), "a failed run wrote no report");
}

}  // namespace fuzz
