#pragma once
// The editing keys measured at a text prompt, each from a line of 60 characters typed, with
// the line and cursor it should leave and its floor: the fewest bytes that change the screen
// from the line before to the line after (defined in key_cases.cpp).
#include <string>
#include <vector>

namespace bench {

inline constexpr int kPromptWidth = 3;  // the prompt marker " > "

// A typed line and where its cursor stands (a byte offset; the line is ASCII).
struct Edit {
    std::string line;
    int cursor;
};

struct KeyCase {
    std::string name;
    std::string setup;  // keys sent after the line is typed, before the key: not counted
    std::string key;    // the key measured
    std::string after;  // keys sent after it, to leave the editor's modes as they were
    Edit before;        // what the line is when the key comes
    Edit expected;      // what the key should make of it
    std::string floor;  // the fewest bytes that change the screen from before to expected
};

// The line typed before each key.
const std::string& typed_line();
std::vector<KeyCase> key_cases();

}  // namespace bench
