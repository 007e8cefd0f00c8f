#include "console/screen.hpp"

#include <array>
#include <charconv>

#include "console/stop.hpp"

namespace console {
namespace {

// The SGR code of each palette colour, in the palette's order.
constexpr std::array<std::string_view, 16> kColourCodes{
    "\x1b[30m", "\x1b[34m", "\x1b[32m", "\x1b[36m", "\x1b[31m", "\x1b[35m", "\x1b[33m", "\x1b[37m",
    "\x1b[90m", "\x1b[94m", "\x1b[92m", "\x1b[96m", "\x1b[91m", "\x1b[95m", "\x1b[93m", "\x1b[97m",
};

}  // namespace

Screen::Screen(Terminal& terminal) : terminal_(terminal) {}

void Screen::put(std::string_view bytes) {
    if (bytes.empty()) return;
    buffer_.put(bytes, [this] { flush(); });
    at_line_start_ = bytes.back() == '\n';
}

void Screen::put_sequence(std::string_view sequence) {
    if (terminal_.output_is_terminal()) buffer_.put(sequence, [this] { flush(); });
}

void Screen::clear() {
    put_sequence("\x1b[H\x1b[2J");
    at_line_start_ = true;
}

void Screen::set_colour(Colour colour) {
    if (colour_ == colour) return;
    colour_ = colour;
    put_sequence(kColourCodes[static_cast<std::size_t>(colour)]);
}

void Screen::hide_cursor() { put_sequence("\x1b[?25l"); }

void Screen::show_cursor() { put_sequence("\x1b[?25h"); }

void Screen::write(std::string_view text) { put(text); }

void Screen::write(std::int64_t number) {
    std::array<char, 24> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    put(std::string_view(digits.data(), static_cast<std::size_t>(result.ptr - digits.data())));
}

void Screen::write_line(std::string_view text) {
    put(text);
    put("\n");
}

void Screen::write_control(std::string_view bytes) { put(bytes); }

void Screen::flush() {
    if (const std::optional<IoError> error = hand_over(Waiting::allowed)) throw Stop::for_io_error(*error);
}

std::optional<IoError> Screen::hand_over(Waiting waiting) {
    if (buffer_.empty()) return std::nullopt;
    const std::string_view bytes = buffer_.pending();
    buffer_.drop();  // dropped first: a failing write is never tried again by a way out
    if (waiting == Waiting::allowed) return terminal_.write_output(bytes);
    if (terminal_.write_output_once(bytes)) return std::nullopt;
    return IoError{kShortWrite, "cannot write to", Text("standard output"), 0};
}

void Screen::restore() {
    if (terminal_.output_is_terminal()) {
        if (!at_line_start_) put("\n");  // what follows starts on a line of its own
        put("\x1b[?25h");
        if (colour_) put("\x1b[39m");
        colour_.reset();
    }
}

}  // namespace console
