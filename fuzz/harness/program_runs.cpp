#include "harness/program_runs.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "console/console.hpp"
#include "control/program_flow.hpp"
#include "harness/check.hpp"
#include "harness/inside_folder.hpp"

namespace fuzz {

ProgramRuns::ProgramRuns() : null_(::open("/dev/null", O_WRONLY | O_CLOEXEC)) {
    require(null_ >= 0, "cannot open /dev/null");
}

ProgramRuns::~ProgramRuns() { ::close(null_); }

RunResult ProgramRuns::run(std::string_view answers) {
    input_.reset(answers);
    errors_.reset();
    int status = 0;
    {
        const InsideFolder inside(folder_.path());
        console::Console console(console::Streams{input_.fd(), null_, errors_.fd()});
        status = control::run(console, control::Settings{});
    }
    return RunResult{status, errors_.contents()};
}

void check_ending(const RunResult& result) {
    // The system's error numbers run from 1 to 133 here; the short write's code is among them.
    require(result.status >= 0 && result.status <= 133, "the exit status is neither 0, 1 nor an error number");
    // A normal end may say which answers it refused; a run that failed always says why.
    require(result.status == 0 || !result.errors.empty(), "a failed run wrote no report");
}

}  // namespace fuzz
