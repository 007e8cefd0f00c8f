// The hand-over list: its order, and its room, which a run never needs to pass.
#include "console/hand_over.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace console {
namespace {

// Notes its letter in `log` when handed over.
class Noting final : public HandOver {
public:
    Noting(char letter, std::string& log) : letter_(letter), log_(log) {}
    std::optional<IoError> hand_over(Waiting /*waiting*/) override {
        log_ += letter_;
        return std::nullopt;
    }

private:
    char letter_;
    std::string& log_;
};

// Each in its order, whenever it was listed: the answers, then the files, then the screen.
TEST(HandOvers, GoInTheirOrderAndRemovedIsSkipped) {
    std::string log;
    Noting screen('s', log);
    Noting test_file('t', log);
    Noting other_file('o', log);
    Noting answers('a', log);
    HandOvers list;
    list.add(screen, HandOvers::Order::screen);
    list.add(test_file);
    list.add(answers, HandOvers::Order::answers);
    list.add(other_file, HandOvers::Order::files);
    list.before_blocking();
    EXPECT_EQ(log, "atos");
    list.remove(test_file);
    list.now();
    EXPECT_EQ(log, "atosaos");
}

TEST(HandOvers, OneMoreThanItsRoomIsCaught) {
    std::string log;
    std::array<Noting, HandOvers::kCapacity + 1> items{Noting('1', log), Noting('2', log), Noting('3', log),
                                                       Noting('4', log), Noting('5', log)};
    HandOvers list;
    for (std::size_t i = 0; i < HandOvers::kCapacity; ++i) list.add(items[i]);
    EXPECT_DEATH(list.add(items.back()), "more outputs than the list holds");
}

}  // namespace
}  // namespace console
