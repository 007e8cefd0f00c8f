#pragma once
// Line pieces that several sections write the same way.
#include <string_view>

#include "console/text_file.hpp"
#include "control/prompts.hpp"

namespace sections {

inline constexpr std::string_view SPACER_LINE = " ";

// Reads the section's direction line and writes it, then a spacer line.
inline void copy_direction_line(console::TextFile& CHEKFILE, console::TextFile& FILE_NAME) {
    FILE_NAME.write_line(CHEKFILE.read_line());
    FILE_NAME.write_line(SPACER_LINE);
}

// "12. " before an item's text, on the line already begun.
inline void write_item_number(console::TextFile& FILE_NAME, prompts::Count number) {
    FILE_NAME.write(number);
    FILE_NAME.write(". ");
}

}  // namespace sections
