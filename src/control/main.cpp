#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "console/console.hpp"
#include "console/messages.hpp"
#include "console/signals.hpp"
#include "control/command_line.hpp"
#include "control/explain.hpp"
#include "control/options.hpp"
#include "control/program_flow.hpp"

namespace {

// What the command line and the environment (NO_COLOR, TERM, COLORFGBG) say about the terminal.
console::ConsoleSettings console_settings(const control::Settings& settings) {
    console::ConsoleSettings console;
    console.colour = settings.colour;
    const char* no_color = std::getenv("NO_COLOR");
    // An empty NO_COLOR counts as unset.
    console.no_color = no_color != nullptr && *no_color != '\0';
    const char* term = std::getenv("TERM");
    // A missing TERM is treated like "dumb".
    console.dumb = term == nullptr || std::string_view(term) == "dumb";
    if (const char* colours = std::getenv("COLORFGBG")) console.background = editor::colorfgbg_background(colours);
    return console;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!console::hold_closed_standard_descriptors()) {
        const int code = errno;
        std::perror(console::message("cannot open /dev/null").c_str());
        return code;
    }
    const control::Options options = control::parse_options(argc, argv);
    if (options.explains()) {
        console::signals::install();
        return control::explain(*options.explain_file);
    }
    if (!options.runs()) return control::answer_without_run(options);
    console::signals::install();
    console::install_terminal_signal_handlers();
    console::Console console(console::Streams{}, console_settings(options.settings));
    return control::run(console, options.settings);
}
