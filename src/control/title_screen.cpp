#include "control/title_screen.hpp"

#include <string>
#include <string_view>

#include "console/screen.hpp"
#include "directions/banner.hpp"

namespace control {
namespace {

constexpr int RED = 4;
constexpr int LIGHT_BLUE = 9;
constexpr int WHITE = 15;

void in_colour(int colour, std::string_view text) {
    console::set_colour(colour);
    console::write(text);
}

void art_row(std::string_view art) {
    in_colour(LIGHT_BLUE, "0");
    in_colour(RED, art);
    in_colour(LIGHT_BLUE, "0");
    console::write_line();
}

}  // namespace

void TITLE_BAR() {
    const std::string border(75, '0');
    console::clear_screen();
    in_colour(LIGHT_BLUE, border);
    console::write_line();
    in_colour(LIGHT_BLUE, "0");
    in_colour(WHITE, std::string(39, ' ') + std::string(directions::CREDIT) + std::string(5, ' '));
    in_colour(LIGHT_BLUE, "  0");
    console::write_line();
    for (std::string_view art : directions::ART_TOP) art_row(art);
    for (int i = 0; i < 2; ++i) {
        in_colour(LIGHT_BLUE, "0" + std::string(73, ' ') + "0");
        console::write_line();
    }
    for (std::string_view art : directions::ART_BOTTOM) art_row(art);
    in_colour(LIGHT_BLUE, border);
    console::write_line();
    console::set_colour(WHITE);
    console::write_line();
}

}  // namespace control
