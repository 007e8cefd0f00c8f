#pragma once
// A text written out `times` times in a row, for long lines in tests.
#include <cstddef>
#include <string>
#include <string_view>

namespace support {

inline std::string repeat(std::string_view text, std::size_t times) {
    std::string out;
    out.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += text;
    return out;
}

}  // namespace support
