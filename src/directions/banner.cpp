/*
 * Holds the banner's two words as rows of text; the title screen draws them in colour, and
 * header_line puts them between zeros in the directions file's header.
 */
#include "directions/banner.hpp"

namespace directions {

// A changed row also changes the protected header, so a directions file written before no longer
// passes header_intact. Keep the rows at 73 columns, or the frame's right edge breaks.
const std::array<std::string_view, 5> kArtTop{
    "   ZZZZZZZZ U      U FFFFFFFF  ** SSSSSS  TTTTTTT EEEEEE SSSSSS TTTTTTT  ",
    "        ZZ  U      U F         *  SS         T    E      SS        T     ",
    "      ZZ    U      U FFFFF          S        T    E____     S      T     ",
    "    ZZ      U      U F               SS      T    E          SS    T     ",
    "   ZZZZZZZZ UUUUUUUU F            SSSSS      T    EEEEEE SSSSSS    T     ",
};

const std::array<std::string_view, 6> kArtBottom{
    "  FFFFF OOOOO RRRRRR  MM    MM      A     TTTTTTT TTTTTTT EEEEEE RRRRRR  ",
    "  F     O   O R    R  M  M M M     A A       T       T    E      R    R  ",
    "  FFFFF O   O R    R  M   M  M    A   A      T       T    E____  R    R  ",
    "  F     O   O RRRRR   M      M   AAAAAAA     T       T    E      RRRRR   ",
    "  F     O   O R    R  M      M  A       A    T       T    E      R    R  ",
    "  F     OOOOO R     R M      M A         A   T       T    EEEEEE R     R ",
};

}  // namespace directions
