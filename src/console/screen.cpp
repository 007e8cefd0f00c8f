#include "console/screen.hpp"

#include <array>
#include <string>

#include "console/terminal.hpp"
#include "console/text.hpp"

namespace console {
namespace {

std::array<char, 8192> buffer;
std::size_t used = 0;
Text row;  // the text of the cursor's row, cut at 255 bytes
int colour = -1;  // the colour last set; -1 while the terminal's own is in force

void put(std::string_view bytes) {
    while (!bytes.empty()) {
        if (used == buffer.size()) flush_screen();
        const std::size_t n = std::min(bytes.size(), buffer.size() - used);
        bytes.copy(buffer.data() + used, n);
        used += n;
        bytes.remove_prefix(n);
    }
}

void put_sequence(std::string_view sequence) {
    if (terminal::output_is_terminal()) put(sequence);
}

// The SGR code of each PC palette colour: 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta,
// 6 brown, 7 light grey, then the bright forms 8 dark grey to 15 white.
constexpr std::array<int, 16> SGR{30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};

}  // namespace

void clear_screen() {
    put_sequence("\x1b[H\x1b[2J");
    row.clear();
}

void set_colour(int c) {
    if (c < 0 || c > 15 || c == colour) return;
    colour = c;
    put_sequence("\x1b[" + std::to_string(SGR[static_cast<std::size_t>(c)]) + "m");
}

void hide_cursor() { put_sequence("\x1b[?25l"); }

void show_cursor() { put_sequence("\x1b[?25h"); }

void write(std::string_view text) {
    put(text);
    const std::size_t end = text.rfind('\n');
    if (end == std::string_view::npos) {
        row.append(text);
    } else {
        row.assign(text.substr(end + 1));
    }
}

void write(std::int64_t number) { write(std::to_string(number)); }

void write_line(std::string_view text) {
    write(text);
    write("\n");
}

void write_padded(std::string_view text, std::size_t width) {
    if (text.size() < width) write(std::string(width - text.size(), ' '));
    write(text);
}

std::string_view current_row() { return row.view(); }

void write_control(std::string_view bytes) { put(bytes); }

void row_ended() { row.clear(); }

void flush_screen() {
    const std::size_t n = used;
    used = 0;  // cleared first: a failing write must not be retried by the way out
    terminal::write_output(std::string_view(buffer.data(), n));
}

void restore_screen() {
    if (terminal::output_is_terminal()) {
        if (!row.empty()) put("\n");  // what follows starts on a line of its own
        row.clear();
        put("\x1b[?25h");
        if (colour != -1) put("\x1b[39m");
        colour = -1;
    }
    flush_screen();
}

}  // namespace console
