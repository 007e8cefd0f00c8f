#pragma once
// The question bank of a run with --import, read and fitted to a paper test before anything
// is shown: the answers it gives the dialogue after the test file's name, and what it could not
// carry, or the line that refuses the run (a bank that cannot be read, holds no question, or
// is broken).
#include <optional>
#include <string>
#include <vector>

#include "control/settings.hpp"

namespace control {

struct BankStart {
    std::optional<std::string> refusal;  // without its line end
    std::vector<std::string> answers;
    // For the normal end: a line for each question left out or changed, each with its LF.
    std::string notes;
};

// `settings` has a bank to import.
BankStart start_bank(const Settings& settings);

}  // namespace control
