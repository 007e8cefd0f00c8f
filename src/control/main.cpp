#include "console/console.hpp"
#include "control/command_line.hpp"
#include "control/options.hpp"
#include "control/program_flow.hpp"

int main(int argc, char* argv[]) {
    console::hold_closed_standard_descriptors();
    const control::Options options = control::parse_options(argc, argv);
    if (!options.runs()) return control::answer_without_run(options);
    console::install_signal_handlers();
    console::Console console;
    return control::run(console, options.settings);
}
