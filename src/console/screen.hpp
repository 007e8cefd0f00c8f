#pragma once
// Screen output. Text goes into one buffer that is written out before the program waits for
// input or leaves. On a terminal, colour and cursor changes are ANSI/VT sequences, a colour code
// only when the colour changes; when standard output is no terminal, no sequence is written.
//
// Sequences: ESC[H ESC[2J (clear), ESC[30m..ESC[37m, ESC[90m..ESC[97m (the 16 colours),
// ESC[39m (default colour), ESC[?25l / ESC[?25h (hide / show the cursor).
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace console {

void clear_screen();
void set_colour(int colour);  // 0 to 15, the classic PC palette; the background is left alone
void hide_cursor();
void show_cursor();

void write(std::string_view text);
void write(std::int64_t number);
void write_line(std::string_view text = {});
// The text preceded by spaces up to `width` characters; a longer text is written whole.
void write_padded(std::string_view text, std::size_t width);

// For the keyboard: what has been written on the cursor's row since the last line end (the
// prompt a typed line follows), output that draws editing, and the end of a typed line.
std::string_view current_row();
void write_control(std::string_view bytes);
void row_ended();

// Writes out what is buffered.
void flush_screen();
// Cursor visible and the default colour again, written out at once (the ways out call it).
void restore_screen();

}  // namespace console
