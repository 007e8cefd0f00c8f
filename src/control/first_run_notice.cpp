/*
 * Prints the notice with the key's name in yellow and clears it only after the wait for a key, so
 * the instructions stay readable until then.
 */
#include "control/first_run_notice.hpp"

namespace control {

void show_first_run_notice(console::Screen& screen, console::Keyboard& keyboard) {
    screen.write_line("A text file has been created in the directory where this program resides.");
    screen.write_line("Its name is 'change_directions.txt.' If you wish to change the ");
    screen.write_line("instructions that go on your test, you may do so with this file.");
    // No line end here: the sentence goes on in yellow on the same line.
    screen.write("When you are finished, save that text file, and press the");
    screen.set_colour(console::Colour::yellow);
    screen.write_line(" Delete key ");
    screen.set_colour(console::Colour::white);
    screen.write_line("for this program to continue.");
    screen.hide_cursor();
    keyboard.wait_for_key();
    screen.clear();
}

}  // namespace control
