/*
 * Turns typed text into 32-bit numbers without exceptions. scan_integer cuts the next item out of
 * a line and parse_integer judges it whole, so one bad character rejects the item. The outcome
 * tells the caller whether to read another line, take the value or try again further on.
 */
#include "text/integer_scan.hpp"

namespace text {
namespace {

bool blank(char c) { return c == ' ' || c == '\t'; }

int digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Above every base, so the d >= base test rejects it.
    return 99;
}

}  // namespace

std::optional<std::int32_t> parse_integer(std::string_view token) {
    bool negative = false;
    // The sign comes before the base mark: "-$10" gives -16, while "$-10" is rejected.
    if (!token.empty() && (token[0] == '+' || token[0] == '-')) {
        negative = token[0] == '-';
        token.remove_prefix(1);
    }
    int base = 10;
    if (!token.empty()) {
        switch (token[0]) {
            case '$': base = 16; break;
            case '%': base = 2; break;
            case '&': base = 8; break;
            default: break;
        }
        if (base != 10) token.remove_prefix(1);
    }
    if (token.empty()) return std::nullopt;
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (char c : token) {
        const int d = digit_value(c);
        if (d >= base) return std::nullopt;
        value = value * base + d;
        // Checked at each digit, so the 64-bit value cannot overflow however long the token is.
        if (value > limit) return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

IntegerScan scan_integer(std::string_view line, std::size_t pos) {
    while (pos < line.size() && blank(line[pos])) ++pos;
    if (pos >= line.size()) return {IntegerScan::Result::need_line, 0, line.size()};
    std::size_t end = pos;
    while (end < line.size() && !blank(line[end])) ++end;
    if (const std::optional<std::int32_t> value = parse_integer(line.substr(pos, end - pos)))
        return {IntegerScan::Result::number, *value, line.size()};
    // For "four 1" next is 4, and a second scan from there finds 1.
    return {IntegerScan::Result::rejected, 0, end};
}

}  // namespace text
