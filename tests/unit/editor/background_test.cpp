// Telling a light background from a dark one.
#include "editor/background.hpp"

#include <gtest/gtest.h>

#include <string>

namespace editor {
namespace {

// One colour and its expected verdict. Channels have 16 bits, so an 8-bit value appears with its
// byte doubled: 0x80 becomes 0x8080.
struct LightCase {
    const char* name;
    Rgb colour;
    bool light;
};

// GoogleTest finds this by argument-dependent lookup and reports the row's name instead of the
// struct's raw bytes.
void PrintTo(const LightCase& c, std::ostream* os) { *os << c.name; }

class IsLight : public testing::TestWithParam<LightCase> {};

// Relative luminance weighs linearised channels, green by about 0.72 and blue by about 0.07, which
// is why pure green counts as light and pure blue as dark. Linearising also makes 0x8080, half of
// full scale, a luminance of only about 0.22, so a plain average of the channels would fail these
// rows.
TEST_P(IsLight, ByRelativeLuminance) { EXPECT_EQ(is_light(GetParam().colour), GetParam().light); }

// The grey of luminance 0.5 lies between 0xBC00 and 0xBD00 (sRGB about 0.735).
INSTANTIATE_TEST_SUITE_P(Colours, IsLight,
                         testing::Values(LightCase{"white", {0xFFFF, 0xFFFF, 0xFFFF}, true},
                                         LightCase{"black", {0, 0, 0}, false},
                                         LightCase{"grey_just_below_half", {0xBC00, 0xBC00, 0xBC00}, false},
                                         LightCase{"grey_just_above_half", {0xBD00, 0xBD00, 0xBD00}, true},
                                         LightCase{"mid_grey_is_dark", {0x8080, 0x8080, 0x8080}, false},
                                         LightCase{"pure_green_is_light", {0, 0xFFFF, 0}, true},
                                         LightCase{"pure_blue_is_dark", {0, 0, 0xFFFF}, false},
                                         LightCase{"yellow_is_light", {0xFFFF, 0xFFFF, 0}, true},
                                         LightCase{"solarized_light", {0xFDFD, 0xF6F6, 0xE3E3}, true},
                                         LightCase{"solarized_dark", {0x0000, 0x2B2B, 0x3636}, false}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// One value as a terminal sets it in COLORFGBG: foreground, then background, with an optional
// field between them.
struct ColorFgBgCase {
    const char* name;
    const char* value;
    // The value unknown stands for text that gives no verdict, which is distinct from dark.
    Background background;
};

void PrintTo(const ColorFgBgCase& c, std::ostream* os) { *os << c.name; }

class ColorFgBg : public testing::TestWithParam<ColorFgBgCase> {};

TEST_P(ColorFgBg, ReadsTheBackgroundNumber) {
    EXPECT_EQ(colorfgbg_background(GetParam().value), GetParam().background);
}

// The last field decides: "0;default;15" has background 15 and is light. Of the numbers tried, 0,
// 6 and 8 are dark while 7, 9 and 15 are light, so the rule is no single threshold; 16 is out of
// range. The word default is accepted as a foreground or middle field but tells nothing as the
// background. The other fields must be well formed too: "bright;15" stays unknown although its
// last field alone would read as light, and so do values with one field, four fields or a space.
INSTANTIATE_TEST_SUITE_P(Values, ColorFgBg,
                         testing::Values(ColorFgBgCase{"white_on_black", "15;0", Background::dark},
                                         ColorFgBgCase{"black_on_white", "0;15", Background::light},
                                         ColorFgBgCase{"black_on_light_grey", "0;7", Background::light},
                                         ColorFgBgCase{"on_dark_grey", "7;8", Background::dark},
                                         ColorFgBgCase{"on_bright_colours", "0;9", Background::light},
                                         ColorFgBgCase{"on_cyan", "0;6", Background::dark},
                                         ColorFgBgCase{"with_pixmap_field_light", "0;default;15", Background::light},
                                         ColorFgBgCase{"with_pixmap_field_dark", "default;default;0", Background::dark},
                                         ColorFgBgCase{"default_background", "15;default", Background::unknown},
                                         ColorFgBgCase{"past_the_16_colours", "0;16", Background::unknown},
                                         ColorFgBgCase{"empty", "", Background::unknown},
                                         ColorFgBgCase{"one_field", "15", Background::unknown},
                                         ColorFgBgCase{"four_fields", "0;1;2;3", Background::unknown},
                                         ColorFgBgCase{"trailing_semicolon", "0;15;", Background::unknown},
                                         ColorFgBgCase{"not_a_number", "0;x", Background::unknown},
                                         ColorFgBgCase{"bad_foreground", "bright;15", Background::unknown},
                                         ColorFgBgCase{"space_in_field", "0; 15", Background::unknown}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace editor
