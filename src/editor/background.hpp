#pragma once
// Whether the terminal's background is light, from the colour it reports or from the COLORFGBG
// value some terminals set. Pure: the caller reads the environment and asks the terminal.
#include <cstdint>
#include <string_view>

#include "editor/rgb.hpp"

namespace editor {

enum class Background : std::uint8_t { unknown, dark, light };

// Light when the colour's relative luminance (sRGB channels linearised, 0.2126 R + 0.7152 G +
// 0.0722 B) is at least 0.5.
bool is_light(Rgb colour);

// A COLORFGBG value, "fg;bg" or "fg;default;bg" with palette numbers (or "default" for fg):
// a background of 7 (white) or 9 to 15 (the bright colours) is light, 0 to 6 and 8 (dark grey)
// are dark. Anything else (a background of "default", a number past 15, a malformed value) is
// unknown.
Background colorfgbg_background(std::string_view value);

}  // namespace editor
