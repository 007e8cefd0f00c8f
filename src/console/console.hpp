#pragma once
// The console services of one run: the terminal, the screen, the keyboard and the outputs that
// are handed over before the program blocks for input. The program flow gets them from here.
#include <cstdint>

#include "console/background.hpp"
#include "console/hand_over.hpp"
#include "console/keyboard.hpp"
#include "console/screen.hpp"
#include "console/terminal.hpp"

namespace console {

enum class ColourChoice : std::uint8_t {
    automatic,  // colour on a terminal, unless NO_COLOR; adapted to a light background
    always,     // the program's own colours on a terminal, whatever else says
    never,      // the terminal's own colours throughout
};

// What the user's environment says about the terminal (the caller reads it).
struct ConsoleSettings {
    ColourChoice colour = ColourChoice::automatic;
    bool no_color = false;                        // NO_COLOR is set and not empty
    bool dumb = false;                            // TERM is dumb or unset: the terminal understands no escape sequence
    Background background = Background::unknown;  // as COLORFGBG says, when it does
};

class Console {
public:
    explicit Console(Streams streams = {}, const ConsoleSettings& settings = {});
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // The first step of a run: on a terminal whose background nobody has told, asks the
    // terminal for it and picks the colours to match.
    void start();

    Terminal& terminal() { return terminal_; }
    Screen& screen() { return screen_; }
    Keyboard& keyboard() { return keyboard_; }
    HandOvers& hand_overs() { return hand_overs_; }

private:
    ConsoleSettings settings_;
    Terminal terminal_;
    Screen screen_;
    HandOvers hand_overs_;
    Enlisted screen_listed_;
    Keyboard keyboard_;
};

}  // namespace console
