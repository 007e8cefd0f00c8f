/*
 * Turns answer numbers into printed labels and turns what someone typed back into an answer index.
 * Labels count from 1 and indexes from 0. Both lookups share one routine that takes the label
 * function as a parameter, so reading a label follows the same table as printing it.
 */
#include "layouts/labels.hpp"

#include <array>
#include <cctype>

namespace layouts {

std::string_view choice_label(std::size_t number) {
    static constexpr std::array<std::string_view, 10> kLabels{"A", "B", "C", "D", "E", "AB", "AC", "AD", "AE", "AF"};
    // Number 0 also falls through to the shared label, so no number reads outside the table.
    return number >= 1 && number <= kLabels.size() ? kLabels[number - 1] : "other";
}

std::string_view matching_label(std::size_t number) {
    static constexpr std::array<std::string_view, 13> kLabels{"A",  "B",  "C",  "D",  "E",  "F", "G",
                                                              "AB", "AC", "AD", "AE", "AF", "AG"};
    return number >= 1 && number <= kLabels.size() ? kLabels[number - 1] : "OTHER";
}

namespace {

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // The early return above guarantees a character other than a space, so the last position is at
    // or after the first.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool same_letters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Digits only: the number they make, unless it is 0 or passes `count`.
std::optional<std::size_t> numbered(std::string_view digits, std::size_t count) {
    std::size_t number = 0;
    for (const char c : digits) {
        number = number * 10 + static_cast<std::size_t>(c - '0');
        // Checked after each digit, so a long string ends early instead of growing the number:
        // with a count of 10, "123" stops at 12.
        if (number > count) return std::nullopt;
    }
    if (number == 0) return std::nullopt;
    return number - 1;
}

std::optional<std::size_t> named(std::string_view given, std::size_t count, std::string_view (*label)(std::size_t)) {
    const std::string_view text = trimmed(given);
    if (text.empty()) return std::nullopt;
    // Text made of digits alone is settled as a number and is never compared with the labels.
    if (text.find_first_not_of("0123456789") == std::string_view::npos) return numbered(text, count);
    std::optional<std::size_t> found;
    for (std::size_t number = 1; number <= count; ++number) {
        if (!same_letters(label(number), text)) continue;
        // With 12 choices "other" fits both 11 and 12 and names none; with 11 it fits one and
        // gives index 10.
        if (found) return std::nullopt;  // a label that several answers share
        found = number - 1;
    }
    return found;
}

}  // namespace

std::optional<std::size_t> named_choice(std::string_view given, std::size_t count) {
    return named(given, count, choice_label);
}

std::optional<std::size_t> named_match(std::string_view given, std::size_t count) {
    return named(given, count, matching_label);
}

}  // namespace layouts
