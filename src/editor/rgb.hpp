#pragma once
// A colour as a terminal reports it: 16 bits per channel.
#include <cstdint>

namespace editor {

struct Rgb {
    std::uint16_t red = 0;
    std::uint16_t green = 0;
    std::uint16_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

}  // namespace editor
