#pragma once
// Texts of the dialogue, small steps that walk a run through it, and the rows a screen shows,
// shared by the end-to-end tests.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "harness/harness.hpp"
#include "support/crlf.hpp"
#include "support/dialogue_texts.hpp"

namespace flow {

inline const std::string kDirections = "change_directions.txt";
inline const std::string kNameQuestion =
    "What would you like to name the file where your test will be saved?\n"
    "(For ease, you may want to save it in the format name.txt or name.doc)\n"
    " > ";
inline const std::string kNeedsAName = "The test file needs a name.";
inline const std::string kExists = "The file that you specified already exists, do you want to overwrite?";
inline const std::string kConfirm = "Are you sure you want to overwrite? Yes or No  > ";
inline const std::string kChanged =
    "File, change_directions.txt was changed in a sensative area,\n"
    "please repair or erase!\n";
using support::directions_line;
using support::join_crlf;
using support::kFarewell;
using support::kInvalidNumber;
using support::offer;
using support::split_crlf;

// The 16 banner rows of the title screen: the protected header's rows, except that the first and
// the last row are zeros from end to end.
inline std::vector<std::string> banner_rows() {
    std::vector<std::string> rows = split_crlf(e2e::default_directions());
    rows.resize(16);
    rows.front() = std::string(75, '0');
    rows.back() = std::string(75, '0');
    return rows;
}

// The title screen as a transcript shows it: 16 rows and an empty one.
inline std::string banner_transcript() {
    std::string out;
    for (const auto& r : banner_rows()) out += r + "\n";
    return out + "\n";
}

// Through pipes: what a run's transcript holds for an offer answered with `answer`.
inline std::string offer_transcript(int i, std::string_view answer) {
    return offer(i) + "\n > " + std::string(answer) + "\n";
}

// Piped input that answers offers first..7 with "n" (the header is offer 0).
inline std::string decline_from(int first) {
    std::string in;
    for (int i = first; i < 8; ++i) in += "n\n";
    return in;
}

// On a terminal: names the test file at the first prompt and waits for the first offer.
inline void name_test_file(e2e::Session& s, std::string_view name) {
    ASSERT_TRUE(s.wait_for(" > ")) << s.screen();
    s.send(std::string(name) + "\r");
    ASSERT_TRUE(s.wait_for(offer(0))) << s.screen();
}

// On a terminal: answers offers first..7 with "n", each after it stands on the screen, then
// presses a key at the farewell and expects a normal end.
inline void decline_from(e2e::Session& s, int first) {
    for (int i = first; i < 8; ++i) {
        ASSERT_TRUE(s.wait_for(offer(i))) << s.screen();
        ASSERT_TRUE(s.wait_for(" > ")) << s.screen();
        s.send("n\r");
    }
    ASSERT_TRUE(s.wait_for("<-Press any key to quit->")) << s.screen();
    s.send("q");
    ASSERT_EQ(s.wait_exit(), 0) << s.screen();
}

// The lines, each ended by a line feed: piped answers, a transcript.
inline std::string lines(const std::vector<std::string>& each) {
    std::string out;
    for (const std::string& line : each) out += line + "\n";
    return out;
}

// A screen row as Session::row gives it: without its trailing blanks.
inline std::string trim_right(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// How a text of one-column characters (ASCII or UTF-8) wraps on rows of `width` columns.
inline std::vector<std::string> wrapped(std::string_view text, size_t width) {
    std::vector<std::string> rows;
    std::string row;
    size_t cols = 0;
    for (const char c : text) {
        const bool starts_character = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        if (starts_character && cols == width) {
            rows.push_back(row);
            row.clear();
            cols = 0;
        }
        row += c;
        if (starts_character) ++cols;
    }
    if (!row.empty()) rows.push_back(row);
    return rows;
}

// The row on which `text` first stands, or -1.
inline int row_of(const e2e::Session& s, std::string_view text, int rows = 25) {
    for (int r = 0; r < rows; ++r)
        if (s.row(r).find(text) != std::string::npos) return r;
    return -1;
}

}  // namespace flow
