#pragma once
// An item's number within its section, counted up from 1 with its decimal digits kept: a
// section of any length numbers its items in prompts and in the test file without a division.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace dialogue {

class ItemNumber {
public:
    std::int64_t value() const { return value_; }
    // (The bound tells the compiler what copying them can take; first_ never passes it.)
    std::string_view digits() const {
        return {digits_.data() + first_, std::min(digits_.size() - first_, digits_.size())};
    }

    // The next number: the last digits that were 9 turn to 0, and the digit before them goes up.
    ItemNumber& operator++() {
        ++value_;
        if (char& last = digits_.back(); last != '9') [[likely]] {
            ++last;
            return *this;
        }
        std::size_t i = digits_.size();
        while (i > first_ && digits_[i - 1] == '9') digits_[--i] = '0';
        if (i > first_) {
            ++digits_[i - 1];
        } else {
            digits_[--first_] = '1';
        }
        return *this;
    }

private:
    std::array<char, 20> digits_{'0', '0', '0', '0', '0', '0', '0', '0', '0', '0',
                                 '0', '0', '0', '0', '0', '0', '0', '0', '0', '0'};
    std::size_t first_ = digits_.size() - 1;  // "0" before the first item
    std::int64_t value_ = 0;
};

}  // namespace dialogue
