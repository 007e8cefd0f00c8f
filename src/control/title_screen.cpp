/*
 * Paints the banner row by row, setting a colour before each piece of text; the rows together form
 * a frame 75 columns wide.
 */
#include "control/title_screen.hpp"

#include <string>
#include <string_view>

#include "directions/banner.hpp"

namespace control {
namespace {

using console::Colour;

void in_colour(console::Screen& screen, Colour colour, std::string_view text) {
    screen.set_colour(colour);
    screen.write(text);
}

void art_row(console::Screen& screen, std::string_view art) {
    in_colour(screen, Colour::light_blue, "0");
    in_colour(screen, Colour::red, art);
    in_colour(screen, Colour::light_blue, "0");
    screen.write_line();
}

}  // namespace

void draw_title_screen(console::Screen& screen) {
    // 75 columns: the 73 of an art row and a 0 at each end.
    const std::string border(75, '0');
    screen.clear();
    in_colour(screen, Colour::light_blue, border);
    screen.write_line();
    in_colour(screen, Colour::light_blue, "0");
    // 39 blanks, the 27 characters of the credit and 5 blanks make 71; the two blanks before the
    // closing 0 bring the row to 73 inside the frame.
    in_colour(screen, Colour::white, std::string(39, ' ') + std::string(directions::kCredit) + std::string(5, ' '));
    in_colour(screen, Colour::light_blue, "  0");
    screen.write_line();
    for (std::string_view art : directions::kArtTop) art_row(screen, art);
    for (int i = 0; i < 2; ++i) {
        in_colour(screen, Colour::light_blue, "0" + std::string(73, ' ') + "0");
        screen.write_line();
    }
    for (std::string_view art : directions::kArtBottom) art_row(screen, art);
    in_colour(screen, Colour::light_blue, border);
    screen.write_line();
    screen.set_colour(Colour::white);
    screen.write_line();
}

}  // namespace control
