/*
 * Keeps the latest lines in a ring of fixed slots: add() overwrites the oldest once all are full,
 * and entry() counts back from newest_.
 */
#include "console/history.hpp"

#include <algorithm>

#include "console/utf8.hpp"

namespace console {
namespace {

// The longest start of `line` within `limit` bytes that ends at a character.
std::string_view cut_to(std::string_view line, std::size_t limit) {
    std::size_t end = 0;
    while (end < line.size()) {
        const std::size_t n = utf8::char_length(line.substr(end));
        if (end + n > limit) break;
        end += n;
    }
    return line.substr(0, end);
}

}  // namespace

void History::add(std::string_view line) {
    line = cut_to(line, kTypedMax);
    // Compared after the cut, so long lines that differ only past the limit count as repeats.
    if (line.empty() || (count_ > 0 && entry(0) == line)) return;
    newest_ = count_ == 0 ? 0 : (newest_ + 1) % kCapacity;
    std::copy(line.begin(), line.end(), lines_[newest_].begin());
    sizes_[newest_] = static_cast<std::uint8_t>(line.size());
    count_ = std::min(count_ + 1, kCapacity);
}

std::string_view History::entry(std::size_t age) const {
    if (age >= count_) return {};
    // Adding kCapacity first keeps the unsigned difference from wrapping: newest_ 0 and age 1 give
    // the last slot.
    const std::size_t slot = (newest_ + kCapacity - age) % kCapacity;
    return {lines_[slot].data(), sizes_[slot]};
}

}  // namespace console
