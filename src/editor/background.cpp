/*
 * Two independent tests that share no state. The colour test linearises each channel and weighs
 * the sum. The string test splits its value at semicolons into a fixed array of views, checks the
 * form of the earlier fields, and lets the last one alone decide.
 */
#include "editor/background.hpp"

#include <array>
#include <cmath>
#include <optional>

namespace editor {
namespace {

// The curve is steep: a channel of 0x8000, half of full, gives about 0.21, so a mid grey counts as
// dark.
double linear(std::uint16_t channel) {
    const double c = channel / 65535.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// A palette number of at most three digits.
std::optional<unsigned> palette_number(std::string_view field) {
    // Three digits keep n at 999 or less, so the sum below can't overflow.
    if (field.empty() || field.size() > 3) return std::nullopt;
    unsigned n = 0;
    for (const char c : field) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<unsigned>(c - '0');
    }
    return n;
}

bool is_colour_field(std::string_view field) { return field == "default" || palette_number(field); }

}  // namespace

bool is_light(Rgb colour) {
    const double luminance = 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
    return luminance >= 0.5;
}

Background colorfgbg_background(std::string_view value) {
    constexpr std::size_t kMaxFields = 3;
    std::array<std::string_view, kMaxFields> fields{};
    std::size_t count = 0;
    while (true) {
        // Checked before the store, so a fourth field never writes past the array.
        if (count == kMaxFields) return Background::unknown;
        const std::size_t semicolon = value.find(';');
        fields[count++] = value.substr(0, semicolon);
        // Must stop before remove_prefix: npos + 1 wraps to 0 and would read the same field again.
        if (semicolon == std::string_view::npos) break;
        value.remove_prefix(semicolon + 1);
    }
    if (count < 2) return Background::unknown;
    for (std::size_t i = 0; i + 1 < count; ++i)
        if (!is_colour_field(fields[i])) return Background::unknown;
    const std::optional<unsigned> bg = palette_number(fields[count - 1]);
    if (!bg || *bg > 15) return Background::unknown;
    return *bg <= 6 || *bg == 8 ? Background::dark : Background::light;
}

}  // namespace editor
