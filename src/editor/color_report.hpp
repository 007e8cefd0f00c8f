#pragma once
// Reads the body of the terminal's answer to a background-colour query, one byte at a time and
// with a few bytes of state: "11;rgb:" then three channels of 1 to 4 hex digits split by '/'
// (e.g. "11;rgb:ffff/ffff/dddd", "11;rgb:0/0/0"). Each channel is scaled to 16 bits, so "f",
// "ff" and "ffff" all give 0xFFFF.
#include <array>
#include <cstdint>
#include <optional>

#include "editor/rgb.hpp"

namespace editor {

class ColorReportScanner {
public:
    void feed(unsigned char byte);
    // The colour, when the bytes fed so far are a whole, well-formed body.
    std::optional<Rgb> result() const;

private:
    std::uint16_t scaled() const;

    std::uint8_t prefix_ = 0;   // bytes of "11;rgb:" matched so far
    std::uint8_t channel_ = 0;  // 0 red, 1 green, 2 blue
    std::uint8_t digits_ = 0;   // hex digits of the current channel
    std::uint16_t value_ = 0;
    std::array<std::uint16_t, 2> done_{};  // red and green, once their '/' came
    bool broken_ = false;
};

}  // namespace editor
