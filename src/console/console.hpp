#pragma once
// The console services of one run: the terminal, the screen, the keyboard and the outputs that
// are handed over before the program blocks for input. The program flow gets them from here.
#include "console/hand_over.hpp"
#include "console/keyboard.hpp"
#include "console/screen.hpp"
#include "console/terminal.hpp"

namespace console {

class Console {
public:
    explicit Console(Streams streams = {})
        : terminal_(streams), screen_(terminal_), screen_listed_(hand_overs_, screen_), keyboard_(terminal_, screen_, hand_overs_) {}

    Terminal& terminal() { return terminal_; }
    Screen& screen() { return screen_; }
    Keyboard& keyboard() { return keyboard_; }
    HandOvers& hand_overs() { return hand_overs_; }

private:
    Terminal terminal_;
    Screen screen_;
    HandOvers hand_overs_;
    Enlisted screen_listed_;
    Keyboard keyboard_;
};

}  // namespace console
