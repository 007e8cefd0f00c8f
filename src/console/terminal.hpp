#pragma once
// The program's only contact with its standard descriptors: what they are, the terminal's
// mode, reading, writing and waiting. Everything else reaches the user through the screen and
// the keyboard. The descriptors are the process's own by default; a test or a fuzz target may
// give others (memory files, pipes) to run a whole dialogue in one process.
#include <termios.h>

#include <cstddef>
#include <optional>
#include <string_view>

#include "console/io_error.hpp"

namespace console {

struct Streams {
    int input = 0;
    int output = 1;
    int error = 2;
};

class Terminal {
public:
    explicit Terminal(Streams streams = {});
    ~Terminal();  // gives the terminal the mode it had at start
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    bool input_is_terminal() const { return input_tty_; }
    bool output_is_terminal() const { return output_tty_; }

    // Raw mode: keys arrive one by one, unechoed, with no signal keys. raw_off() gives the
    // terminal back the mode it had at start. Both are safe to call repeatedly.
    void raw_on();
    void raw_off();

    int columns() const;  // the terminal's width, 80 when it cannot be told

    enum class Wait { Input, Timeout, Resized };
    // Waits until the input can be read, the window changed size or `timeout_ms` passed
    // (-1: no limit). A termination signal ends the run here.
    Wait wait_for_input(int timeout_ms);
    bool input_ready() const;  // the input can be read at once
    // Reads what the input has, up to n bytes: 0 at its end or on a hang-up.
    std::size_t read_input(char* buffer, std::size_t n);

    // Writes all of `bytes` to the output, waiting as long as it takes; the failure, if any.
    std::optional<IoError> write_output(std::string_view bytes);
    // Writes to the output or the error stream as much as can be written, never stopping the
    // run: for the reports of the ways out.
    bool write_output_once(std::string_view bytes) noexcept;
    void write_error(std::string_view bytes) noexcept;

private:
    Streams streams_;
    bool input_tty_ = false;
    bool output_tty_ = false;
    bool saved_ = false;
    bool raw_ = false;
    termios original_{};
};

// A standard descriptor that starts closed is held by /dev/null, so no file the program opens
// can take its number and receive the screen's output. Called once, first thing.
void hold_closed_standard_descriptors();

// Signals that end the run are noted by their handlers and acted on where the program waits or
// its reads and writes are interrupted; crash signals restore the terminal and take their
// default action. Installed once per process.
void install_signal_handlers();

// Ends the run for a termination signal that arrived since the last look (a way out).
void leave_if_signalled();

}  // namespace console
