#pragma once
// A whole run of the program inside the test's own process: control::run on a console whose
// standard input holds the answers and whose output and standard error are kept, all three
// memory files, in a folder that is the current directory for the run. Nothing is a terminal,
// so the run reads its answers as a pipe gives them and writes the transcript a pipe would get.
#include <string_view>

#include "control/settings.hpp"
#include "support/memory_file.hpp"
#include "support/run_piped.hpp"
#include "support/temp_dir.hpp"

namespace support {

class InProcessRuns {
public:
    // `output`: whether the transcript is kept, or goes to /dev/null (a fuzz target's many runs).
    enum class Output { kept, dropped };

    explicit InProcessRuns(Output output = Output::kept);
    ~InProcessRuns();
    InProcessRuns(const InProcessRuns&) = delete;
    InProcessRuns& operator=(const InProcessRuns&) = delete;

    // One run in `dir` with `answers` as its standard input, and the options of `settings`;
    // `out` stays empty when dropped.
    Finished run(const TempDir& dir, std::string_view answers, const control::Settings& settings = {});

private:
    MemoryFile input_{"answers"};
    MemoryFile output_{"output"};
    MemoryFile errors_{"errors"};
    int null_ = -1;  // /dev/null, when the output is dropped
};

}  // namespace support
