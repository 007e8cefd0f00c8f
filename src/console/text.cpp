/*
 * Fills a fixed-capacity text: what exceeds kTextMax is cut off, which append reports as false and
 * assign ignores.
 */
#include "console/text.hpp"

#include <algorithm>

namespace console {

void Text::assign(std::string_view s) {
    size_ = 0;
    append(s);
}

bool Text::append(std::string_view s) {
    const std::size_t room = kTextMax - size_;
    const std::size_t n = std::min(room, s.size());
    std::copy_n(s.data(), n, bytes_.data() + size_);
    size_ += n;
    return n == s.size();
}

}  // namespace console
