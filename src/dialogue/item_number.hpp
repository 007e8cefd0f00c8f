#pragma once
// An item's number within its section, counted up from 1 with its decimal digits kept: a
// section of any length numbers its items in prompts and in the test file without a division.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/short_copy.hpp"

namespace dialogue {

class ItemNumber {
public:
    std::int64_t value() const { return value_; }
    // The digits lie in a padded buffer, so they are copied as one block. (The bound tells the
    // compiler what copying them can take; first_ never passes it.)
    text::PaddedText digits() const { return {{digits_.data() + first_, std::min(kDigits - first_, kDigits)}}; }

    // The next number: the last digits that were 9 turn to 0, and the digit before them goes up.
    ItemNumber& operator++() {
        ++value_;
        if (char& last = digits_[kDigits - 1]; last != '9') [[likely]] {
            ++last;
            return *this;
        }
        std::size_t i = kDigits;
        while (i > first_ && digits_[i - 1] == '9') digits_[--i] = '0';
        if (i > first_) {
            ++digits_[i - 1];
        } else {
            digits_[--first_] = '1';
        }
        return *this;
    }

private:
    static constexpr std::size_t kDigits = 20;  // enough for any std::int64_t
    // The digits end at kDigits; the padding behind lets them be read as a padded text.
    std::array<char, kDigits + text::kPadding> digits_ = [] {
        std::array<char, kDigits + text::kPadding> zeros{};
        std::fill_n(zeros.begin(), kDigits, '0');
        return zeros;
    }();
    std::size_t first_ = kDigits - 1;  // "0" before the first item
    std::int64_t value_ = 0;
};

}  // namespace dialogue
