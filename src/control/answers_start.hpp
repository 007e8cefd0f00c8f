#pragma once
// The answers file of a run with --answers, taken before anything is shown: opened (made when
// missing) and handed to the console. When it holds answers, the run resumes it, and the test
// file that its first line names is checked here, before the run touches any file.
#include <optional>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "control/settings.hpp"

namespace control {

struct AnswersStart {
    // The line for standard error that refuses the run (without its line end), if any.
    std::optional<std::string> refusal;
    bool resuming = false;  // the file holds answers: its first line names the test file
};

// `settings` has an answers file.
AnswersStart start_answers(console::Console& console, const Settings& settings);

}  // namespace control
