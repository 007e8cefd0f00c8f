#pragma once
// An item's number within its section, counted up from 1 with its decimal digits kept: a
// section of any length numbers its items in prompts and in the test file without a division.
#include <cstddef>
#include <cstdint>

#include "text/text.hpp"

namespace dialogue {

class ItemNumber {
public:
    std::int64_t value() const { return value_; }
    const text::Text& digits() const { return digits_; }

    // The next number: the last digits that were 9 turn to 0, and the digit before them goes
    // up; after nines alone, a 1 comes in front.
    ItemNumber& operator++() {
        ++value_;
        std::size_t i = digits_.size();
        if (char& last = digits_[i - 1]; last != '9') [[likely]] {
            ++last;
            return *this;
        }
        while (i > 0 && digits_[i - 1] == '9') digits_[--i] = '0';
        if (i > 0) {
            ++digits_[i - 1];
        } else {
            text::Text longer("1");
            longer.append(digits_);
            digits_ = longer;
        }
        return *this;
    }

private:
    text::Text digits_{"0"};  // before the first item
    std::int64_t value_ = 0;
};

}  // namespace dialogue
