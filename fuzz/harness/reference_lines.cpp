/*
 * Splits bytes into lines in one forward scan, kept simple so its result is easy to verify.
 */
#include "harness/reference_lines.hpp"

#include <algorithm>
#include <cstddef>

namespace fuzz {

std::vector<std::string> reference_lines(std::string_view bytes) {
    constexpr std::size_t kKept = 255;
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
        lines.emplace_back(bytes.substr(start, std::min(end - start, kKept)));
        // Steps over the CR so that the pair ends one line: "a\r\nb" gives two lines, but "a\n\rb"
        // gives three, the middle one empty.
        if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return lines;
}

}  // namespace fuzz
