#pragma once

namespace control {

// One run of the program, from the title screen to the last key press. Does not return.
[[noreturn]] void run();

}  // namespace control
