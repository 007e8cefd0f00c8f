// The answer history: newest first, bounded, no empty lines and no repeats of the newest.
#include "editor/history.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace editor {
namespace {

// Walks ages from 0, the newest, to size() - 1, so the result shows the order as well as the
// contents.
std::vector<std::string> entries(const History& history) {
    std::vector<std::string> all;
    for (std::size_t age = 0; age < history.size(); ++age) all.emplace_back(history.entry(age));
    return all;
}

TEST(History, KeepsLinesNewestFirstWithoutEmptyLinesOrRepeatsOfTheNewest) {
    History history;
    EXPECT_EQ(history.size(), 0u);
    EXPECT_EQ(history.entry(0), "");
    // The empty line and the second of each adjacent pair are dropped. The first "one" stays
    // although it comes again later, because only the newest entry is compared.
    for (const char* line : {"one", "", "two", "two", "one", "one"}) history.add(line);
    EXPECT_EQ(entries(history), (std::vector<std::string>{"one", "two", "one"}));
    EXPECT_EQ(history.entry(3), "") << "past the oldest";
}

TEST(History, HoldsTheLast100AndPushesOutTheOldest) {
    History history;
    // Answers 0 to 249 go in and the last hundred, 150 to 249, remain, so age 99 is answer 150.
    for (int i = 0; i < 250; ++i) history.add("answer " + std::to_string(i));
    ASSERT_EQ(history.size(), History::kCapacity);
    EXPECT_EQ(history.entry(0), "answer 249");
    EXPECT_EQ(history.entry(99), "answer 150");
    EXPECT_EQ(history.entry(100), "");
}

TEST(History, CutsALongLineAtACharacterWithin254Bytes) {
    History history;
    // The two bytes of é would fill bytes 254 and 255, so it is dropped whole, and the b after it
    // goes too.
    history.add(std::string(253, 'a') +
                "\xC3\xA9"
                "b");  // é would end at byte 255
    EXPECT_EQ(history.entry(0), std::string(253, 'a'));
    history.add(std::string(300, 'z'));
    EXPECT_EQ(history.entry(0), std::string(254, 'z'));
}

}  // namespace
}  // namespace editor
