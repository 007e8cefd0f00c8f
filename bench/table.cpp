/*
 * Collects headings and rows in the order they are added and prints them as one aligned table.
 * Nothing is formatted before print, which needs all the rows first to find the width of the
 * figure column.
 */
#include "table.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

namespace bench {
namespace {

// Whole numbers as they are; others with three significant digits or so.
std::string number(double value) {
    // 3 gives "3", 1.234 gives "1.23", 12.34 gives "12.3" and 123.4 gives "123". The sign does not
    // matter to the choice, as sizes are compared by fabs.
    std::array<char, 32> text{};
    const char* format = "%.2f";
    const bool whole = value == std::floor(value) && std::fabs(value) < 1e12;
    if (whole || std::fabs(value) >= 100)
        format = "%.0f";
    else if (std::fabs(value) >= 10)
        format = "%.1f";
    std::snprintf(text.data(), text.size(), format, value);
    return text.data();
}

// A paired ratio wins over program / floor. Without one, a floor of 0 prints "-" instead of a
// division by zero.
std::string ratio(const Row& row) {
    if (!row.paired_ratio && row.floor == 0) return "-";
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.2f", row.paired_ratio.value_or(row.program / row.floor));
    return text.data();
}

// Text that is already wide enough is returned whole, never cut, so a long unit pushes its row to
// the right. Width counts bytes.
std::string padded(const std::string& text, std::size_t width, bool right) {
    if (text.size() >= width) return text;
    const std::string fill(width - text.size(), ' ');
    return right ? fill + text : text + fill;
}

}  // namespace

void Table::group(std::string heading) { lines_.push_back({true, std::move(heading), {}}); }

void Table::add(Row row) { lines_.push_back({false, {}, std::move(row)}); }

void Table::print(std::ostream& out) const {
    // Starts at the column title's own width, so a table without rows still lines up. The 2 added
    // below is the indent of each figure; headings are left out and may run past the column.
    std::size_t figure_width = std::string("figure").size();
    for (const Line& line : lines_)
        if (!line.heading) figure_width = std::max(figure_width, line.row.figure.size() + 2);
    constexpr std::size_t kNumber = 11;
    constexpr std::size_t kUnit = 7;
    out << padded("figure", figure_width, false) << padded("program", kNumber, true) << padded("floor", kNumber, true)
        << "  " << padded("unit", kUnit, false) << padded("ratio", 7, true) << "\n";
    for (const Line& line : lines_) {
        if (line.heading) {
            out << line.heading_text << "\n";
            continue;
        }
        const Row& row = line.row;
        out << padded("  " + row.figure, figure_width, false) << padded(number(row.program), kNumber, true)
            << padded(number(row.floor), kNumber, true) << "  " << padded(row.unit, kUnit, false)
            << padded(ratio(row), 7, true);
        if (!row.note.empty()) out << "  " << row.note;
        out << "\n";
    }
}

}  // namespace bench
