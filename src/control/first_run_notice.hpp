#pragma once
// What a first run says once it has written the directions file with its defaults.
#include "console/keyboard.hpp"
#include "console/screen.hpp"

namespace control {

// Tells where the directions file is and how to change it, then waits for a key with the
// cursor hidden (the key stays pending for the next read) and clears the screen. The cursor
// stays hidden: the caller shows it once the file is open.
void show_first_run_notice(console::Screen& screen, console::Keyboard& keyboard);

}  // namespace control
