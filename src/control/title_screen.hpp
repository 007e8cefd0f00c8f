#pragma once

namespace control {

// Clears the screen and draws the banner: a light blue frame around the white credit line and
// the red block letters, then an empty white row. Leaves the colour white.
void TITLE_BAR();

}  // namespace control
