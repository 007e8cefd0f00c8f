#pragma once
#include "console/screen.hpp"

namespace control {

// Clears the screen and draws the banner: a light blue frame around the white credit line and
// the red block letters, then an empty white row. Leaves the colour white.
void draw_title_screen(console::Screen& screen);

}  // namespace control
