#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "console/console.hpp"
#include "console/signals.hpp"
#include "control/program_flow.hpp"

namespace {

// What the environment says about the terminal: NO_COLOR, TERM and COLORFGBG.
console::ConsoleSettings settings_from_environment() {
    console::ConsoleSettings settings;
    const char* no_color = std::getenv("NO_COLOR");
    settings.no_color = no_color != nullptr && *no_color != '\0';
    const char* term = std::getenv("TERM");
    settings.dumb = term == nullptr || std::string_view(term) == "dumb";
    if (const char* colours = std::getenv("COLORFGBG")) settings.background = console::colorfgbg_background(colours);
    return settings;
}

}  // namespace

int main() {
    if (!console::hold_closed_standard_descriptors()) {
        const int code = errno;
        std::perror("zuftest: cannot open /dev/null");
        return code;
    }
    console::signals::install();
    console::install_terminal_signal_handlers();
    console::Console console(console::Streams{}, settings_from_environment());
    return control::run(console);
}
