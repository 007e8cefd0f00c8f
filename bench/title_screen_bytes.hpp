#pragma once
// The title screen as the program draws it: the screen cleared, then 16 rows in the colours of
// the console palette. The start-up floor writes these bytes; the start-up figure waits for
// these rows on the screen.
#include <array>
#include <string>

namespace bench {

inline constexpr int kTitleRows = 16;

// Clear, colour changes and rows, each row ending in a line feed.
std::string title_screen_bytes();
// The text of each row, without colours.
std::array<std::string, kTitleRows> title_screen_rows();

}  // namespace bench
