#pragma once
// Runs the built zuftest binary for end-to-end tests: through pipes, or on a pseudo-terminal
// whose screen is kept by libvterm, so a test can ask for a cell's character and colour, the
// cursor's place and whether it is visible. Every wait is bounded and waits on content, never
// on a fixed sleep.
#include <termios.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/default_directions.hpp"
#include "support/run_piped.hpp"
#include "support/temp_dir.hpp"

namespace e2e {

// The program under test (set by the build).
std::string binary();

using support::TempDir;  // the program runs with one as its current directory

using support::default_directions;
using support::put_default_directions;

using support::Finished;

// Runs the program through pipes in `dir` with `input` as its standard input (support::run_piped
// with binary()).
Finished run_piped(const TempDir& dir, std::string_view input, int timeout_ms = 10000);
// The same for any command: command[0] is the program (looked up in PATH when it holds no
// slash), the rest its arguments.
Finished run_command(const TempDir& dir, const std::vector<std::string>& command, std::string_view input = {},
                     int timeout_ms = 10000);

// How a session's terminal is set up and how it answers.
struct SessionOptions {
    int rows = 25;
    int cols = 80;
    // Environment for the program, over a clean one that holds TERM=xterm-256color and no
    // NO_COLOR or COLORFGBG; an empty value unsets the variable.
    std::vector<std::pair<std::string, std::string>> env;
    // The answer to the background-colour query (OSC 11), e.g. "rgb:ffff/ffff/ffff"; none:
    // the query goes unanswered.
    std::optional<std::string> background;
    bool answer_device_attributes = true;  // false: a terminal that answers no query at all
    // How long after a query the terminal's answer to it comes (a terminal at the end of a slow
    // link), in milliseconds; the answer is written while the test reads the program's output.
    int answer_delay_ms = 0;
    // The program and its arguments; empty: the built zuftest with no argument.
    std::vector<std::string> command;
};

// The program on a pseudo-terminal of rows x cols (TERM=xterm-256color), its output fed to a
// libvterm screen of the same size.
class Session {
public:
    // The program with `args`.
    Session(const TempDir& dir, int rows = 25, int cols = 80, const std::vector<std::string>& args = {});
    Session(const TempDir& dir, const SessionOptions& options);
    ~Session();  // kills the program if it still runs
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Writes bytes to the terminal, as typed keys (use "\r" for Enter, "\x1b[D" for Left, ...).
    void send(std::string_view keys);
    // Reads output until `text` stands somewhere on the screen; false after timeout_ms.
    bool wait_for(std::string_view text, int timeout_ms = 5000);
    // Reads output until done(*this) holds (checked before each read); false after timeout_ms or
    // when the output ended without it. For conditions such as "this text has gone again".
    bool wait_until(const std::function<bool(const Session&)>& done, int timeout_ms = 5000);
    // Reads output until the program has written nothing for quiet_ms (a bounded settle after a
    // wait_for, for checks that something did NOT appear).
    void settle(int quiet_ms = 150);

    std::string row(int r) const;  // the row's text, trailing blanks dropped (0-based)
    std::string screen() const;    // all rows joined with '\n'
    struct Cell {
        std::string ch;  // the character (UTF-8), "" for an empty cell
        int fg;          // palette index 0..255, or -1 for the default foreground
    };
    Cell cell(int r, int c) const;
    int cursor_row() const;
    int cursor_col() const;
    bool cursor_visible() const;
    // The foreground the next written character would get (as Cell::fg): -1 once the program
    // has given the terminal its default colour back.
    int pen_fg() const;

    // Changes the window's size (the program gets SIGWINCH) and the emulator's with it.
    void resize(int rows, int cols);
    void signal(int sig);
    // Suspends or resumes the terminal's output (tcflow): the program's writes block meanwhile.
    void suspend_output(bool suspended);
    // Every byte the program has written so far, as it came.
    const std::string& output() const;

    // Waits for the program to end, reading its output meanwhile; returns its status as
    // Finished::status does, or -1 after timeout_ms.
    int wait_exit(int timeout_ms = 5000);
    // The terminal's mode as the program last left it (readable after exit too).
    termios mode() const;
    // The mode the terminal had before the program started.
    const termios& initial_mode() const;

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace e2e
