#pragma once
// The editing keys measured at a text prompt on a terminal 80 columns wide, each from a line
// typed: one of 60 characters, and one of 241 that wraps over four rows. Each case holds the
// line and cursor it should leave and its floor: the fewest bytes that change the screen from
// the line before to the line after (defined in key_cases.cpp).
#include <string>
#include <vector>

namespace bench {

inline constexpr int kPromptWidth = 3;  // the prompt marker " > "
inline constexpr int kColumns = 80;     // the terminal's width

// A typed line and where its cursor stands (a byte offset; the line is ASCII).
struct Edit {
    std::string line;
    int cursor;
};

struct KeyCase {
    std::string name;
    std::string typed;  // the line typed before the key
    std::string setup;  // keys sent after the line is typed, before the key: not counted
    std::string key;    // the key measured
    std::string after;  // keys sent after it, to leave the editor's modes as they were
    Edit before;        // what the line is when the key comes
    Edit expected;      // what the key should make of it
    std::string floor;  // the fewest bytes that change the screen from before to expected
};

// The rows the prompt and the line cover, as the screen shows them (trailing blanks dropped),
// and where the cursor stands: its row counted from the prompt's, and its column.
struct Shown {
    std::vector<std::string> rows;
    int cursor_row;
    int cursor_col;
};
Shown shown(const Edit& edit);

// The line of one row and the line over four rows.
const std::string& short_line();
const std::string& wrapped_line();
std::vector<KeyCase> key_cases();

}  // namespace bench
