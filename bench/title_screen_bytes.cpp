/*
 * Lays the title screen out once, as rows of coloured stretches, and renders that layout in two
 * ways: as terminal bytes with escape codes, or as one plain string per row. Both renderings walk
 * the same rows, so a change to the layout reaches both.
 */
#include "title_screen_bytes.hpp"

#include <string_view>
#include <vector>

#include "directions/banner.hpp"

namespace bench {
namespace {

// The palette's codes for the three colours of the title screen.
constexpr std::string_view kWhite = "\x1b[97m";
constexpr std::string_view kLightBlue = "\x1b[94m";
constexpr std::string_view kRed = "\x1b[31m";

// A row as stretches of text, each in its colour.
struct Stretch {
    std::string_view colour;
    std::string text;
};
using Row = std::vector<Stretch>;

Row art_row(std::string_view art) { return {{kLightBlue, "0"}, {kRed, std::string(art)}, {kLightBlue, "0"}}; }

std::vector<Row> rows() {
    const std::string border(75, '0');
    std::vector<Row> out;
    out.push_back({{kLightBlue, border}});
    // The fixed parts take 48 characters, so this row is as wide as the 75-character border when
    // kCredit has 27.
    out.push_back({{kLightBlue, "0"},
                   {kWhite, std::string(39, ' ') + std::string(directions::kCredit) + std::string(5, ' ')},
                   {kLightBlue, "  0"}});
    for (std::string_view art : directions::kArtTop) out.push_back(art_row(art));
    for (int i = 0; i < 2; ++i) out.push_back({{kLightBlue, "0" + std::string(73, ' ') + "0"}});
    for (std::string_view art : directions::kArtBottom) out.push_back(art_row(art));
    out.push_back({{kLightBlue, border}});
    return out;
}

}  // namespace

std::string title_screen_bytes() {
    std::string out(kWhite);
    out += "\x1b[H\x1b[2J";
    // Tracks the last colour sent, starting with the white already in out. It carries over line
    // ends, so two light blue rows in succession need one code.
    std::string_view colour = kWhite;
    for (const Row& row : rows()) {
        for (const Stretch& stretch : row) {
            if (stretch.colour != colour) out += stretch.colour;  // a colour is sent only when it changes
            colour = stretch.colour;
            out += stretch.text;
        }
        out += '\n';
    }
    return out;
}

std::array<std::string, kTitleRows> title_screen_rows() {
    std::array<std::string, kTitleRows> texts;
    const std::vector<Row> all = rows();
    // Stops at the shorter of the two: surplus rows are dropped, and missing ones stay empty
    // strings.
    for (std::size_t r = 0; r < texts.size() && r < all.size(); ++r)
        for (const Stretch& stretch : all[r]) texts[r] += stretch.text;
    return texts;
}

}  // namespace bench
