/*
 * A byte-driven scanner: it matches the prefix, then gathers hex digits into one running value
 * that each accepted '/' scales and stores. No '/' closes the last channel, so result() scales it
 * from the running value and leaves the scan unchanged. The first byte that doesn't fit sets
 * broken_, which feed() never clears.
 */
#include "editor/color_report.hpp"

#include <string_view>

namespace editor {
namespace {

constexpr std::string_view kPrefix = "11;rgb:";
constexpr std::uint8_t kMaxDigits = 4;

std::optional<std::uint16_t> hex_digit(unsigned char byte) {
    if (byte >= '0' && byte <= '9') return static_cast<std::uint16_t>(byte - '0');
    if (byte >= 'a' && byte <= 'f') return static_cast<std::uint16_t>(byte - 'a' + 10);
    if (byte >= 'A' && byte <= 'F') return static_cast<std::uint16_t>(byte - 'A' + 10);
    return std::nullopt;
}

}  // namespace

void ColorReportScanner::feed(unsigned char byte) {
    if (broken_) return;
    if (prefix_ < kPrefix.size()) {
        if (byte == static_cast<unsigned char>(kPrefix[prefix_]))
            ++prefix_;
        else
            broken_ = true;
        return;
    }
    if (byte == '/') {
        // Refuses an empty channel and a third '/', which keeps channel_ a valid index into done_.
        if (digits_ == 0 || channel_ == done_.size()) {
            broken_ = true;
            return;
        }
        done_[channel_++] = scaled();
        digits_ = 0;
        value_ = 0;
        return;
    }
    const std::optional<std::uint16_t> digit = hex_digit(byte);
    // Four digits fill the 16 bits of value_; a fifth would push the first one out.
    if (!digit || digits_ == kMaxDigits) {
        broken_ = true;
        return;
    }
    value_ = static_cast<std::uint16_t>(value_ * 16 + *digit);
    ++digits_;
}

std::optional<Rgb> ColorReportScanner::result() const {
    // With no digits, scaled() would divide by zero.
    if (broken_ || channel_ != done_.size() || digits_ == 0) return std::nullopt;
    return Rgb{done_[0], done_[1], scaled()};
}

// The current channel's value scaled from its digits to 16 bits: "8" is 8/15 of full, "80" 128/255.
std::uint16_t ColorReportScanner::scaled() const {
    // For "80", full is 255 and the result 128 * 65535 / 255 = 32896. The largest product, 65535 *
    // 65535, still fits 32 unsigned bits.
    const std::uint32_t full = (1u << (4 * digits_)) - 1;
    return static_cast<std::uint16_t>(value_ * 0xFFFFu / full);
}

}  // namespace editor
