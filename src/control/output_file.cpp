/*
 * Settles which file the test is written to. A typed name is probed by opening it for reading:
 * when that fails the file is created at once, when it succeeds only after a yes, and a no leads
 * to another name and another probe. VALUE1 carries the outcome between these steps and back to
 * the caller.
 */
#include "control/output_file.hpp"

#include "console/io_error.hpp"
#include "console/keyboard.hpp"
#include "console/screen.hpp"
#include "control/prompts.hpp"

namespace control {
namespace {

// The name as typed. An empty name is asked for again: it names no file.
console::Text ask_name() {
    for (;;) {
        console::write_line("What would you like to name the file where your test will be saved?");
        console::write_line("(For ease, you may want to save it in the format name.txt or name.doc)");
        console::write(prompts::MARKER);
        console::Text name = console::read_line();
        if (!name.empty()) return name;
        console::write_line("The test file needs a name.");
    }
}

}  // namespace

std::int16_t CHECK_IT(std::string_view name) {
    console::TextFile file(name);
    {
        // The guard lasts for this block, so a failed open is picked up below as an error code and
        // becomes 0.
        console::IoChecksOff checks_off;
        file.open_for_reading();
        if (console::take_io_error() != 0) return 0;
    }
    file.close();
    return 1;
}

void choose_test_file(console::Text& NAME_OF_FILE, std::int16_t& VALUE1, char& CHOSEN_KIND_OF_QUIZ,
                      console::TextFile& FILE_NAME) {
    NAME_OF_FILE = ask_name();
    VALUE1 = CHECK_IT(NAME_OF_FILE);
    while (VALUE1 == 1) {
        console::write_line("The file that you specified already exists, do you want to overwrite?");
        CHOSEN_KIND_OF_QUIZ = prompts::ask_yes_no("Are you sure you want to overwrite? Yes or No  > ");
        if (prompts::is_yes(CHOSEN_KIND_OF_QUIZ)) {
            FILE_NAME.bind(NAME_OF_FILE);
            FILE_NAME.create();
            // Any value but 0 keeps the test after the loop from creating the file a second time.
            VALUE1 = 3;
            break;
        }
        console::write_line();
        NAME_OF_FILE = ask_name();
        VALUE1 = CHECK_IT(NAME_OF_FILE);
    }
    if (VALUE1 == 0) {
        FILE_NAME.bind(NAME_OF_FILE);
        FILE_NAME.create();
    }
}

}  // namespace control
