#pragma once
// Texts whose lines end in CR LF, as the program's files have them.
#include <string>
#include <string_view>
#include <vector>

namespace support {

// The lines, each followed by CR LF.
inline std::string join_crlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

// The lines of a CR LF text, without their line ends.
inline std::vector<std::string> split_crlf(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        lines.emplace_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

}  // namespace support
