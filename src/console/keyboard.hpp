#pragma once
// Keyboard input. On a terminal the keys are read in raw mode through the key decoder and the
// line editor; from anything else (a file or a pipe) lines are read as they stand, up to LF
// with a CR before it dropped, cut to 254 characters, and echoed after their prompt so the
// transcript reads like a session. Both give the same operations.
//
// A key the key-pressed test has seen stays pending: it is the first key of the next read.
// Before the program blocks waiting for input, the screen and every file open for writing are
// handed to the operating system. Input that ends where an answer is needed ends the run.
#include <cstdint>
#include <optional>

#include "console/text.hpp"

namespace console {

// True when a key is waiting (or the input has ended); returns at once and takes nothing.
bool key_pressed();
// Blocks until key_pressed() would be true.
void wait_for_key();

// One typed line, at most 254 characters.
Text read_line();
// The first character of a typed line; an empty line gives the carriage return (13).
char read_char();
// A whole number read across lines (see integer_scan.hpp). Empty lines are passed over. A
// rejected item gives nullopt and leaves the rest of its line for the next read; after a
// number the rest of its line is dropped.
std::optional<std::int32_t> read_integer();

}  // namespace console
