#pragma once
// Keyboard input as the dialogue sees it: answer lines, answer characters and whole numbers,
// from whichever source the run reads (keys edited on a terminal when both ends are one, plain
// lines otherwise). A key the key-pressed test has seen stays pending: it is the first key of
// the next read.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "console/hand_over.hpp"
#include "console/line_source.hpp"
#include "console/rgb.hpp"
#include "console/screen.hpp"
#include "console/terminal.hpp"
#include "console/terminal_keys.hpp"
#include "console/text.hpp"

namespace console {

class Keyboard {
public:
    // `plain_terminal`: a terminal that understands no escape sequence (TERM=dumb).
    Keyboard(Terminal& terminal, Screen& screen, const HandOvers& hand_overs, bool plain_terminal);

    // True when a key is waiting (or the input has ended); returns at once and takes nothing.
    bool key_pressed() { return source_->key_pressed(); }
    // Blocks until key_pressed() would be true.
    void wait_for_key() { source_->wait_for_key(); }

    // One answer line, at most 254 bytes, typed after `prompt` (already on the screen).
    Text read_line(std::string_view prompt, LineKind kind);
    // The first character of an answer line; an empty line gives the carriage return (13).
    char read_char(std::string_view prompt);
    // A whole number read across lines (see integer_scan.hpp). Empty lines are passed over. A
    // rejected item gives nullopt and leaves the rest of its line for the next read; after a
    // number the rest of its line is dropped.
    std::optional<std::int32_t> read_integer(std::string_view prompt);

    // The terminal's background colour, when the keys come from a terminal that says it within
    // wait_ms (see TerminalKeys::ask_background).
    std::optional<Rgb> ask_background(int wait_ms);

private:
    std::unique_ptr<LineSource> source_;
    TerminalKeys* terminal_keys_ = nullptr;  // the source, when it is a terminal
    // What a rejected number left of its line, for the next read.
    Text rest_;
    std::size_t rest_pos_ = 0;
    bool rest_waiting_ = false;
};

}  // namespace console
