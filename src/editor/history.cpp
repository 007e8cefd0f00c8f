/*
 * A ring of fixed slots: add() steps newest_ forward and entry() counts back from it, so a full
 * ring overwrites its oldest line.
 */
#include "editor/history.hpp"

#include <algorithm>

#include "text/utf8.hpp"

namespace editor {
namespace {

// The longest start of `line` within `limit` bytes that ends at a character.
std::string_view cut_to(std::string_view line, std::size_t limit) {
    std::size_t end = 0;
    for (const std::string_view ch : text::utf8::characters(line)) {
        if (end + ch.size() > limit) break;
        end += ch.size();
    }
    return line.substr(0, end);
}

}  // namespace

void History::add(std::string_view line) {
    // Cut before comparing, so an overlong line given twice matches its stored form.
    line = cut_to(line, text::kTypedMax);
    if (line.empty() || (count_ > 0 && entry(0) == line)) return;
    newest_ = count_ == 0 ? 0 : (newest_ + 1) % kCapacity;
    std::copy(line.begin(), line.end(), lines_[newest_].begin());
    sizes_[newest_] = static_cast<std::uint8_t>(line.size());
    count_ = std::min(count_ + 1, kCapacity);
}

std::string_view History::entry(std::size_t age) const {
    if (age >= count_) return {};
    // Adding kCapacity first keeps the unsigned difference from wrapping: newest_ 2 and age 5 give
    // slot 97.
    const std::size_t slot = (newest_ + kCapacity - age) % kCapacity;
    return {lines_[slot].data(), sizes_[slot]};
}

}  // namespace editor
