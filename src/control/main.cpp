#include "console/console.hpp"
#include "control/program_flow.hpp"

int main() {
    console::hold_closed_standard_descriptors();
    console::install_signal_handlers();
    console::Console console;
    return control::run(console);
}
