#pragma once
// Screen output. Text goes into one buffer that is handed to the terminal before the program
// waits for input or leaves. On a terminal, colour and cursor changes are ANSI/VT sequences, a
// colour code only when the colour changes; when the output is no terminal, no sequence is
// written.
//
// Sequences: ESC[H ESC[2J (clear), ESC[30m..ESC[37m, ESC[90m..ESC[97m (the 16 colours),
// ESC[39m (default colour), ESC[?25l / ESC[?25h (hide / show the cursor).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "console/hand_over.hpp"
#include "console/output_buffer.hpp"
#include "console/terminal.hpp"

namespace console {

// The classic 16-colour text palette, in its order.
enum class Colour : std::uint8_t {
    black,
    blue,
    green,
    cyan,
    red,
    magenta,
    brown,
    light_grey,
    dark_grey,
    light_blue,
    light_green,
    light_cyan,
    light_red,
    light_magenta,
    yellow,
    white,
};

class Screen final : public HandOver {
public:
    explicit Screen(Terminal& terminal);

    void clear();
    void set_colour(Colour colour);  // the background is left alone
    void hide_cursor();
    void show_cursor();

    void write(std::string_view text);
    void write(std::int64_t number);
    void write_line(std::string_view text = {});

    // Output that draws editing on a terminal.
    void write_control(std::string_view bytes);

    // Hands what is buffered to the terminal, waiting as long as it takes.
    void flush();
    std::optional<IoError> hand_over(Waiting waiting) override;
    // The cursor visible and the terminal's own colour again, and what follows on a line of
    // its own; handed over with the rest (the ways out call it).
    void restore();

private:
    void put(std::string_view bytes);
    void put_sequence(std::string_view sequence);

    Terminal& terminal_;
    OutputBuffer buffer_;
    std::optional<Colour> colour_;  // the colour last set; none while the terminal's own is in force
    bool at_line_start_ = true;
};

}  // namespace console
