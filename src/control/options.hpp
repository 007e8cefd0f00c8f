#pragma once
// The command line, read with getopt_long into what it asks for: a run with its settings, the
// usage, the version, or a usage error.
#include <optional>
#include <string>

#include "control/settings.hpp"

namespace control {

struct Options {
    Settings settings;
    bool help = false;     // --help, -h
    bool version = false;  // --version, -V
    // --explain FILE: what each line of FILE answers, listed instead of a run.
    std::optional<std::string> explain_file;
    // The line that names a usage error, for standard error (without its line end).
    std::optional<std::string> usage_error;

    bool runs() const { return !help && !version && !usage_error && !explain_file; }
    bool explains() const { return !help && !version && !usage_error && explain_file; }
};

// Reads the options from left to right: --help or --version ends the reading at once (what
// follows it is not looked at), and so does the first error. Arguments other than options are
// errors. User bytes in an error line are shown safely. getopt_long may reorder argv.
Options parse_options(int argc, char* argv[]);

}  // namespace control
