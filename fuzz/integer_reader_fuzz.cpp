// The integer reader against a reference written the plain way: the fuzz input is a typed line,
// parsed whole as one token and scanned item by item, and each result must be the reference's.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "harness/check.hpp"
#include "text/integer_scan.hpp"

namespace {

using fuzz::require;
using text::IntegerScan;

// An optional sign, an optional base mark, then digits of that base, within the 32-bit range.
std::optional<std::int32_t> reference_parse(std::string_view token) {
    bool negative = false;
    if (token.starts_with('+') || token.starts_with('-')) {
        negative = token.front() == '-';
        token.remove_prefix(1);
    }
    int base = 10;
    if (token.starts_with('$')) base = 16;
    if (token.starts_with('%')) base = 2;
    if (token.starts_with('&')) base = 8;
    if (base != 10) token.remove_prefix(1);
    if (token.empty()) return std::nullopt;
    std::uint64_t magnitude = 0;  // from_chars takes no sign for an unsigned type
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), magnitude, base);
    if (error != std::errc{} || end != token.data() + token.size()) return std::nullopt;
    if (magnitude > 1ULL << 31) return std::nullopt;  // beyond every 32-bit value
    const std::int64_t value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

bool blank(char c) { return c == ' ' || c == '\t'; }

// What a scan from `pos` must give: blanks skipped, then the item up to the next blank.
text::IntegerScan reference_scan(std::string_view line, std::size_t pos) {
    std::size_t start = pos;
    while (start < line.size() && blank(line[start])) ++start;
    if (start >= line.size()) return {text::IntegerScan::Result::need_line, 0, line.size()};
    std::size_t end = start;
    while (end < line.size() && !blank(line[end])) ++end;
    if (const auto value = reference_parse(line.substr(start, end - start)))
        return {text::IntegerScan::Result::number, *value, line.size()};
    return {text::IntegerScan::Result::rejected, 0, end};
}

void require_same(const text::IntegerScan& got, const text::IntegerScan& want) {
    require(got.result == want.result, "scan_integer gives another outcome than the reference");
    if (want.result == text::IntegerScan::Result::number)
        require(got.value == want.value, "scan_integer reads another value");
    if (want.result == text::IntegerScan::Result::rejected)
        require(got.next == want.next, "a rejection goes on elsewhere");
}

}  // namespace

// NOLINTNEXTLINE(readability-identifier-naming): the name libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    require(text::parse_integer(line) == reference_parse(line), "parse_integer differs from the reference");

    // Item by item, as a number prompt reads the line, then once from a place the input picks.
    std::size_t pos = 0;
    for (;;) {
        const text::IntegerScan got = text::scan_integer(line, pos);
        require_same(got, reference_scan(line, pos));
        if (got.result != text::IntegerScan::Result::rejected) break;
        require(got.next > pos, "a rejected item is not passed over");
        pos = got.next;
    }
    const std::size_t start = size == 0 ? 0 : data[0] % (size + 2);
    require_same(text::scan_integer(line, start), reference_scan(line, start));
    return 0;
}
