#pragma once
// The program's only contact with its standard input and output descriptors, the terminal's
// modes and signals. Everything else reaches the user through the screen and keyboard services.
#include <cstddef>
#include <string_view>

namespace console::terminal {

// Looks at what standard input and output are, saves the terminal's mode and installs the
// signal handlers. Called once, first thing.
void start();

bool input_is_terminal();
bool output_is_terminal();

// Raw mode: keys arrive one by one, unechoed, with no signal keys. raw_off() gives the
// terminal back the mode it had at start. Both are safe to call repeatedly.
void raw_on();
void raw_off();

int columns();  // the terminal's width, 80 when it cannot be told

enum class Wait { Input, Timeout, Resized };
// Waits until standard input can be read, the window changed size or `timeout_ms` passed
// (-1: no limit). A termination signal (Ctrl+C outside raw mode, SIGTERM, SIGHUP) ends the run here.
Wait wait_for_input(int timeout_ms);
// True when standard input can be read at once.
bool input_ready();
// Reads what standard input has, up to n bytes: 0 at its end or on a hang-up.
std::size_t read_input(char* buffer, std::size_t n);
// Writes all of `bytes` to standard output; a failure stops the run.
void write_output(std::string_view bytes);

}  // namespace console::terminal
