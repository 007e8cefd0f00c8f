/*
 * Puts text and escape sequences into one buffer, which empties through flush, where a failure
 * becomes a Stop. Text also goes into shown_, the copy from which redraw_shown and redraw_in draw
 * the screen again. The constructor settles whether sequences and colour codes may be written at
 * all. restore gives the terminal its own look back, while reassert writes again the colour and
 * cursor state that the fields remember.
 */
#include "console/screen.hpp"

#include <array>
#include <charconv>
#include <string>

#include "console/stop.hpp"
#include "text/safe_text.hpp"

namespace console {
namespace {

// The SGR code of each palette colour, in the palette's order.
constexpr std::array<std::string_view, 16> kColourCodes{
    "\x1b[30m", "\x1b[34m", "\x1b[32m", "\x1b[36m", "\x1b[31m", "\x1b[35m", "\x1b[33m", "\x1b[37m",
    "\x1b[90m", "\x1b[94m", "\x1b[92m", "\x1b[96m", "\x1b[91m", "\x1b[95m", "\x1b[93m", "\x1b[97m",
};
constexpr std::string_view kDefaultColour = "\x1b[39m";
constexpr std::string_view kShowCursor = "\x1b[?25h";
constexpr std::string_view kHideCursor = "\x1b[?25l";
constexpr std::string_view kDefaultCursorShape = "\x1b[0 q";

std::string_view code_in(Palette palette, Colour colour) {
    if (palette == Palette::light_background) {
        if (colour == Colour::white) return kDefaultColour;
        if (colour == Colour::yellow) return kColourCodes[static_cast<std::size_t>(Colour::brown)];
    }
    // The palette's order is not that of the SGR numbers: blue is 1 and picks ESC[34m.
    return kColourCodes[static_cast<std::size_t>(colour)];
}

// The colour whose code in `palette` starts `bytes`, if any.
std::optional<Colour> colour_coded_at(Palette palette, std::string_view bytes) {
    if (bytes.empty() || bytes.front() != '\x1b') return std::nullopt;
    // No code is the start of a different one, as each has two digits and then m.
    for (std::size_t c = 0; c < kColourCodes.size(); ++c)
        if (bytes.starts_with(code_in(palette, static_cast<Colour>(c)))) return static_cast<Colour>(c);
    return std::nullopt;
}

}  // namespace

Screen::Screen(Terminal& terminal, Look look)
    : terminal_(terminal),
      escapes_(terminal.output_is_terminal() && look.escapes),
      colour_codes_(escapes_ && look.palette != Palette::none),
      palette_(look.palette) {
    // Handed to the terminal before any output; it stays empty where no sequences are written.
    std::string restore;
    if (escapes_) restore += kShowCursor;
    if (colour_codes_) restore += kDefaultColour;
    if (escapes_) restore += kDefaultCursorShape;
    terminal_.set_restore_sequence(restore);
}

std::string_view Screen::colour_code(Colour colour) const { return code_in(palette_, colour); }

void Screen::put_sequence(std::string_view sequence) {
    if (escapes_) buffer_.put(sequence, [this] { flush(); });
}

void Screen::clear() {
    put_sequence("\x1b[H\x1b[2J");
    at_line_start_ = true;
    // The copy starts with the colour in force, because set_colour writes no code while the colour
    // stays the same.
    if (escapes_) shown_.clear(colour_ && colour_codes_ ? colour_code(*colour_) : std::string_view());
}

void Screen::set_colour(Colour colour) {
    if (colour_ == colour) return;
    colour_ = colour;
    if (!colour_codes_) return;
    buffer_.put(colour_code(colour), [this] { flush(); });
    shown_.add(colour_code(colour));
}

void Screen::hide_cursor() {
    cursor_hidden_ = true;
    put_sequence(kHideCursor);
}

void Screen::show_cursor() {
    cursor_hidden_ = false;
    put_sequence(kShowCursor);
}

void Screen::write_safely(std::string_view text) {
    std::string shown;
    text::append_safe(text, shown);
    put(shown);
}

// Not added to shown_: what the editor leaves on the screen comes through note_shown.
void Screen::write_control(std::string_view bytes) {
    if (bytes.empty()) return;
    buffer_.put(bytes, [this] { flush(); });
    at_line_start_ = bytes.back() == '\n';
}

void Screen::keep_shown(std::initializer_list<std::string_view> pieces) {
    for (const std::string_view piece : pieces) shown_.add(piece);
}

void Screen::redraw_shown() {
    if (!escapes_) return;
    std::string drawing;
    shown_.redraw(drawing);
    // Goes past put, which would add the whole drawing to shown_ a second time.
    buffer_.put(drawing, [this] { flush(); });
}

void Screen::flush() {
    if (const std::optional<IoError> error = hand_over(Waiting::allowed)) throw Stop::for_io_error(*error);
}

std::optional<IoError> Screen::hand_over(Waiting waiting) {
    if (buffer_.empty()) return std::nullopt;
    const WriteOutcome outcome = terminal_.write_output(buffer_, waiting);
    return failure_of_standard_output(outcome);
}

void Screen::redraw_in(Palette palette) {
    const Palette before = palette_;
    palette_ = palette;
    if (!colour_codes_ || palette == before) return;
    std::string shown;
    shown_.redraw(shown);
    // The same drawing, every colour code in the new palette's.
    std::string again;
    again.reserve(shown.size());
    for (std::size_t at = 0; at < shown.size();) {
        // From standard to light_background, ESC[97m becomes ESC[39m, while bytes that start no
        // colour code are copied one by one.
        const std::optional<Colour> colour = colour_coded_at(before, std::string_view(shown).substr(at));
        if (!colour) {
            again += shown[at++];
            continue;
        }
        again += colour_code(*colour);
        at += code_in(before, *colour).size();
    }
    buffer_.put(again, [this] { flush(); });
    // What the screen shows now, in the codes a later redrawing repeats.
    constexpr std::string_view kClear = "\x1b[H\x1b[2J";
    // The drawing begins with the 7 bytes of kClear, which ShownText::redraw adds by itself, so
    // they are cut off. The front colour is left empty because its code, if there was one, now
    // stands at the start of the text.
    shown_.clear({});
    shown_.add(std::string_view(again).substr(kClear.size()));
}

void Screen::restore() {
    if (!terminal_.output_is_terminal()) return;
    if (!at_line_start_) put("\n");  // what follows starts on a line of its own
    if (escapes_) put(kShowCursor);
    if (colour_ && colour_codes_) put(kDefaultColour);
    if (bar_cursor_ && escapes_) put(kDefaultCursorShape);
    cursor_hidden_ = bar_cursor_ = false;
    // Forgotten, so that the next set_colour writes its code even for the colour used before.
    colour_.reset();
}

void Screen::reassert() {
    // Written directly, since set_colour would skip a colour that is already set.
    if (colour_ && colour_codes_) put(colour_code(*colour_));
    if (cursor_hidden_) put_sequence(kHideCursor);
    if (bar_cursor_) put_sequence("\x1b[6 q");
}

}  // namespace console
