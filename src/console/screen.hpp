#pragma once
// Screen output. Text goes into one buffer that is handed to the terminal before the program
// waits for input or leaves. On a terminal, colour and cursor changes are ANSI/VT sequences, a
// colour code only when the colour changes; when the output is no terminal, or a terminal that
// understands none (TERM=dumb), no sequence is written, and with colour off no colour code.
// Where sequences are written, a copy of what the screen shows since it was last cleared is kept
// (ShownText), so that it can be drawn afresh when the terminal's width changes.
//
// Sequences: ESC[H ESC[2J (clear), ESC[30m..ESC[37m, ESC[90m..ESC[97m (the 16 colours),
// ESC[39m (default colour), ESC[?25l / ESC[?25h (hide / show the cursor), ESC[0 q (the
// terminal's own cursor shape, after the editor showed insert mode as a bar).
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "console/hand_over.hpp"
#include "console/output_buffer.hpp"
#include "console/shown_text.hpp"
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

// How colours are drawn: not at all, as the palette says, or adapted to a light background
// (white as the terminal's own foreground, yellow as a dark yellow).
enum class Palette : std::uint8_t { none, standard, light_background };

struct Look {
    bool escapes = true;  // false on a terminal that understands no escape sequence at all
    Palette palette = Palette::standard;
};

class Screen final : public HandOver {
public:
    Screen(Terminal& terminal, Look look);

    bool colours() const { return colour_codes_; }

    // Draws the screen again (see redraw_shown) in the colours of `palette`, which every colour
    // after takes too.
    void redraw_in(Palette palette);

    void clear();
    void set_colour(Colour colour);  // the background is left alone
    void hide_cursor();
    void show_cursor();

    void write(std::string_view text) { put(text); }
    // Pieces of text written one after another, as cheaply as one.
    template <TextPiece... Pieces>
    requires(sizeof...(Pieces) >= 2) [[gnu::always_inline]] void write(const Pieces&... pieces) {
        buffer_.put_all([this] { flush(); }, pieces...);
        note_line_start({piece_bytes(pieces)...});
        if (escapes_) [[unlikely]]
            keep_shown({piece_bytes(pieces)...});
    }
    void write(std::int64_t number) {
        buffer_.put_number(number, [this] { flush(); });
        at_line_start_ = false;
        if (escapes_) [[unlikely]]
            shown_.add(std::to_string(number));
    }
    // The pieces, then a line end.
    template <TextPiece... Pieces>
    [[gnu::always_inline]] void write_line(const Pieces&... pieces) {
        buffer_.put_all([this] { flush(); }, pieces..., "\n");
        at_line_start_ = true;
        if (escapes_) [[unlikely]]
            keep_shown({piece_bytes(pieces)..., "\n"});
    }

    // Text the user gave, as it is in a transcript and shown safely on a terminal (control
    // bytes in caret form, bytes that are no UTF-8 as hex escapes).
    void write_user_text(std::string_view text) {
        if (terminal_.output_is_terminal())
            write_safely(text);
        else
            put(text);
    }
    // The same, then a line end.
    template <TextPiece Piece>
    [[gnu::always_inline]] void write_user_line(const Piece& text) {
        if (terminal_.output_is_terminal()) [[unlikely]] {
            write_safely(text);
            write_line();
        } else {
            write_line(text);
        }
    }
    // Control output for a terminal (the editor's drawing, the questions to the terminal),
    // which the copy of the screen does not keep (see note_shown); the cursor's shape it leaves
    // is told by note_cursor_shape.
    void write_control(std::string_view bytes);
    // What the editor left on the screen when an answer ended (the line as drawn after its
    // prompt, and the line end), for the copy of the screen; nothing is written.
    void note_shown(std::string_view bytes) {
        if (escapes_) shown_.add(bytes);
    }
    // On a terminal that understands escape sequences: clears the screen and draws again what
    // it showed since it was last cleared, up to the cursor (see ShownText). Nothing otherwise.
    void redraw_shown();
    void note_cursor_shape(bool bar) { bar_cursor_ = bar; }

    // Hands what is buffered to the terminal, waiting as long as it takes.
    void flush();
    std::optional<IoError> hand_over(Waiting waiting) override;
    // The cursor visible and the terminal's own colour again, and what follows on a line of
    // its own; handed over with the rest (the ways out call it).
    void restore();
    // After a stop, when the terminal's own state came back: colour, cursor and its shape as
    // the program had them.
    void reassert();

private:
    void put(std::string_view bytes) {
        if (bytes.empty()) return;
        buffer_.put(bytes, [this] { flush(); });
        at_line_start_ = bytes.back() == '\n';
        if (escapes_) [[unlikely]]
            shown_.add(bytes);
    }
    // Adds the pieces to what the screen shows (out of line: the writes above stay small where
    // they are inlined).
    void keep_shown(std::initializer_list<std::string_view> pieces);
    // Whether the last of these pieces that holds anything ends a line.
    [[gnu::always_inline]] void note_line_start(std::initializer_list<std::string_view> pieces) {
        for (auto piece = std::rbegin(pieces); piece != std::rend(pieces); ++piece) {
            if (piece->empty()) continue;
            at_line_start_ = piece->back() == '\n';
            return;
        }
    }
    void put_sequence(std::string_view sequence);
    std::string_view colour_code(Colour colour) const;
    void write_safely(std::string_view text);

    Terminal& terminal_;
    bool escapes_;
    bool colour_codes_;
    Palette palette_;
    OutputBuffer buffer_;
    std::optional<Colour> colour_;  // the colour last set; none while the terminal's own is in force
    bool cursor_hidden_ = false;
    bool bar_cursor_ = false;
    bool at_line_start_ = true;
    ShownText shown_;  // kept only where escapes are written
};

}  // namespace console
