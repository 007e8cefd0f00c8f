#pragma once
// A byte sink that keeps what the layouts write in a string, each line ending in CR LF as the
// test file's do; and a number's decimal digits as a piece of a line.
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace layouts {

class StringSink {
public:
    template <class... Pieces>
    void write(const Pieces&... pieces) {
        (bytes_.append(std::string_view(pieces)), ...);
    }
    template <class... Pieces>
    void write_line(const Pieces&... pieces) {
        write(pieces..., "\r\n");
    }

    const std::string& bytes() const { return bytes_; }
    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

// The digits of a whole number, "-" before a negative one.
class Decimal {
public:
    explicit Decimal(std::int64_t number)
        : size_(static_cast<std::size_t>(std::to_chars(digits_.data(), digits_.data() + digits_.size(), number).ptr -
                                         digits_.data())) {}
    operator std::string_view() const { return {digits_.data(), size_}; }  // NOLINT: reads as its digits

private:
    std::array<char, 20> digits_{};
    std::size_t size_;
};

}  // namespace layouts
