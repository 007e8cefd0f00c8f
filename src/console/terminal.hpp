#pragma once
// The program's only contact with its standard descriptors: what they are, the terminal's
// mode, reading, writing and waiting. Everything else reaches the user through the screen and
// the keyboard. The descriptors are the process's own by default; a test or a fuzz target may
// give others (memory files, pipes) to run a whole dialogue in one process.
//
// The program's mode, from the first key read to the way out: keys arrive one by one and
// unechoed; the terminal's interrupt key (Ctrl+C) still interrupts, at any moment, also while
// the program waits on a file; the quit and suspend keys are plain keys (Ctrl+\ is taken as
// typed, Ctrl+Z is ignored); Ctrl+S and Ctrl+Q are keys, not flow control. A stop signal
// gives the terminal back its own mode until the program is continued.
#include <termios.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "console/descriptor.hpp"
#include "console/hand_over.hpp"
#include "console/output_buffer.hpp"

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
    // The terminal's own erase and kill characters (VERASE, VKILL), 0 when unknown.
    unsigned char erase_character() const;
    unsigned char kill_character() const;

    // Switches to the program's mode (above) and keeps it until restore_mode(); both are safe
    // to call repeatedly.
    void enter_program_mode();
    void restore_mode();
    // After a continue: the program's mode again, should the shell have set its own since the
    // continue handler set ours.
    void reenter_program_mode();
    // What gives the terminal back its visible cursor, colour and cursor shape: written on a
    // stop signal and on a crash, where nothing else can be asked.
    void set_restore_sequence(std::string_view bytes);

    int columns() const;  // the terminal's width, 80 when it cannot be told

    enum class Wait : std::uint8_t { input, timeout, resized, continued };
    // Waits until the input can be read, the window changed size, the program was continued
    // after a stop, or `timeout_ms` passed (-1: no limit). A termination signal throws its Stop.
    Wait wait_for_input(int timeout_ms);
    bool input_ready() const;  // the input can be read at once
    // Reads what the input has, up to n bytes: 0 at its end or on a hang-up. A read that fails
    // otherwise is the automatic stop. Should it have to wait, `hand_overs` hands over first.
    std::size_t read_input(char* bytes, std::size_t n, const HandOvers& hand_overs);

    // One byte of the input, if one comes within `timeout_ms`: for a way out, which neither
    // throws nor reads a byte more than it needs. Signals do not end the wait.
    std::optional<unsigned char> read_byte_within(int timeout_ms) noexcept;

    // Writes what the buffer holds to the output (see write_buffer).
    WriteOutcome write_output(OutputBuffer& buffer, Waiting waiting) {
        return write_buffer(streams_.output, buffer, waiting);
    }
    // Writes what the buffer holds to standard error (see write_buffer).
    WriteOutcome write_error_output(OutputBuffer& buffer, Waiting waiting) {
        return write_buffer(streams_.error, buffer, waiting);
    }
    // A line for standard error, written as far as it can be; never stops the run.
    void write_error(std::string_view bytes, Waiting waiting) noexcept;

private:
    Streams streams_;
    bool input_tty_ = false;
    bool output_tty_ = false;
    bool saved_ = false;
    bool program_mode_ = false;
    termios original_{};
};

// A standard descriptor that starts closed is held by /dev/null, so no file the program opens
// can take its number and receive the screen's output. Called once, first thing: false when
// that cannot be done.
bool hold_closed_standard_descriptors();

// Crash and other fatal signals give the terminal back before they take their default action;
// a stop signal gives it back until the program is continued. Installed once per process.
void install_terminal_signal_handlers();

}  // namespace console
