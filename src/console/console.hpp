#pragma once
// The console services of one run: the terminal, the screen, the keyboard, standard error and
// the outputs that are handed over before the program blocks for input, the answers file among
// them when the run has one. The program flow gets them from here.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/answers_file.hpp"
#include "console/error_output.hpp"
#include "console/hand_over.hpp"
#include "console/keyboard.hpp"
#include "console/screen.hpp"
#include "console/terminal.hpp"
#include "editor/background.hpp"

namespace console {

enum class ColourChoice : std::uint8_t {
    automatic,  // colour on a terminal, unless NO_COLOR; adapted to a light background
    always,     // the program's own colours on a terminal, whatever else says
    never,      // the terminal's own colours throughout
};

// What the user's environment says about the terminal (the caller reads it).
struct ConsoleSettings {
    ColourChoice colour = ColourChoice::automatic;
    bool no_color = false;  // NO_COLOR is set and not empty
    bool dumb = false;      // TERM is dumb or unset: the terminal understands no escape sequence
    editor::Background background = editor::Background::unknown;  // as COLORFGBG says, when it does
};

class Console {
public:
    explicit Console(Streams streams = {}, const ConsoleSettings& settings = {});
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // The first step of a run: on a terminal whose background nobody has told, asks the
    // terminal for it, without waiting; an answer that calls for other colours draws the
    // screen again in them when it comes.
    void start();

    Terminal& terminal() { return terminal_; }
    Screen& screen() { return screen_; }
    Keyboard& keyboard() { return keyboard_; }
    ErrorOutput& error_output() { return error_output_; }
    HandOvers& hand_overs() { return hand_overs_; }

    // Before anything is shown, once: the run replays the answers file `name` and records the
    // answers given after it there (see Keyboard::replay_from). The file is made when missing.
    // Nothing, or why it cannot be used (the system's reason, or that it is no regular file).
    std::optional<std::string> use_answers_file(std::string_view name);

private:
    ConsoleSettings settings_;
    Terminal terminal_;
    Screen screen_;
    HandOvers hand_overs_;
    Enlisted screen_listed_;
    ErrorOutput error_output_;
    // Before the keyboard, which reads it, so that it outlives the keyboard.
    std::unique_ptr<AnswersFile> answers_;
    std::optional<Enlisted> answers_listed_;
    Keyboard keyboard_;
};

}  // namespace console
