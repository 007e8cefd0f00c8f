#pragma once
// Reading whole numbers out of typed lines. Blanks and tabs before a number are skipped; the
// number runs to the next blank, tab or the line's end and must be a whole number within the
// 32-bit signed range: an optional "+" or "-", then digits, decimal unless a leading "$" (16),
// "%" (2) or "&" (8) says otherwise.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace text {

std::optional<std::int32_t> parse_integer(std::string_view token);

struct IntegerScan {
    enum class Result { need_line, number, rejected };
    Result result;
    std::int32_t value;  // with number
    std::size_t next;    // with rejected: where the next attempt goes on in the same line
};

// Scans `line` from `pos`: need_line when only blanks are left, else the next item's outcome.
IntegerScan scan_integer(std::string_view line, std::size_t pos);

}  // namespace text
