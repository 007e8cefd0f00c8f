#pragma once
// Line pieces that several sections write the same way.
#include <string_view>

#include "console/text_file.hpp"
#include "dialogue/dialogue.hpp"

namespace sections {

inline constexpr std::string_view kSpacerLine = " ";

// The section's direction line, then a spacer line.
inline void write_direction_line(console::TextFile& test_file, std::string_view directions) {
    test_file.write_line(directions);
    test_file.write_line(kSpacerLine);
}

// "12. " before an item's text, on the line already begun.
inline void write_item_number(console::TextFile& test_file, const dialogue::ItemNumber& number) {
    test_file.write(number.digits(), ". ");
}

}  // namespace sections
