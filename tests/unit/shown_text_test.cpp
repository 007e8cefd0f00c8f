// The copy of the screen since it was last cleared: drawn again from the top with the colour
// in force where it begins, and kept short by dropping whole lines from its start, the colour
// in force at the cut taken along.
#include "console/shown_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using console::ShownText;

constexpr const char* kClear = "\x1b[H\x1b[2J";

std::string redrawn(const ShownText& shown) {
    std::string out;
    shown.redraw(out);
    return out;
}

TEST(ShownText, DrawsAgainWhatWasWrittenSinceTheClearWithItsColour) {
    ShownText shown;
    shown.add("before the clear\n");
    shown.clear("\x1b[97m");
    shown.add("Title of course   > ");
    shown.add("\x1b[93m");
    shown.add("Biology\n");
    EXPECT_EQ(redrawn(shown), std::string(kClear) + "\x1b[97mTitle of course   > \x1b[93mBiology\n");

    shown.clear("");
    EXPECT_EQ(redrawn(shown), kClear);
}

TEST(ShownText, KeepsTheLastLinesWholeWithTheColourInForceWhereTheyBegin) {
    ShownText shown;
    shown.clear("\x1b[97m");
    const std::string line(99, 'x');
    std::string all;
    for (int i = 0; all.size() < 3 * ShownText::kMostBytes; ++i) {
        // A colour now and then, so the kept lines may begin in one set before the cut.
        const std::string colour = i % 7 != 0 ? "" : i % 2 == 0 ? "\x1b[94m" : "\x1b[39m";
        shown.add(colour);
        shown.add(line + "\n");
        all += colour + line + "\n";
    }
    const std::string out = redrawn(shown);
    ASSERT_TRUE(out.starts_with(kClear));
    const std::string kept = out.substr(std::string(kClear).size());
    EXPECT_LE(kept.size(), ShownText::kMostBytes + line.size() + 6);
    EXPECT_GE(kept.size(), ShownText::kMostBytes / 2);
    // The colour in force, then whole lines as they were written, up to the last.
    const std::size_t first_line = kept.find('x');
    const std::string front = kept.substr(0, first_line);
    const std::string rest = kept.substr(first_line);
    EXPECT_TRUE(all.ends_with(rest));
    const std::string before = all.substr(0, all.size() - rest.size());
    const auto last_code = [](const std::string& text) {
        const std::size_t at = text.rfind("\x1b[");
        return text.substr(at, text.find('m', at) + 1 - at);
    };
    EXPECT_EQ(last_code(front), last_code(before));
    EXPECT_TRUE(before.ends_with("\n") || before.ends_with("m")) << "cut inside a line";
}

}  // namespace
