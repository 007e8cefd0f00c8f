/*
 * Screens a fuzz input before the program runs on it, by splitting the bytes into lines and
 * judging each line as a possible file name and as a possible number. names_in passes each line
 * through file_name_in and then tests the steps between its slashes; largest_asked adds up the
 * largest number of each line. Both work on views into the caller's bytes and copy nothing.
 */
#include "harness/answer_lines.hpp"

#include <algorithm>
#include <cstddef>

#include "directions/directions_file.hpp"
#include "text/text.hpp"

namespace fuzz {
namespace {

// The steps of a name between its slashes.
template <class Step>
void for_each_step(std::string_view name, Step&& step) {
    for (;;) {
        const std::size_t slash = name.find('/');
        step(name.substr(0, slash));
        if (slash == std::string_view::npos) return;
        name.remove_prefix(slash + 1);
    }
}

bool may_leave_folder(std::string_view name) {
    bool up = false;
    for_each_step(name, [&](std::string_view step) { up = up || step == ".."; });
    return name.starts_with('/') || up;
}

// Whether the name, with its empty and "." steps left out, is the directions file's.
bool names_directions(std::string_view name) {
    // Both conditions are needed: with kFileName as F, "./F" and "F/" count one step and match,
    // while "a/F" counts two and does not.
    int steps = 0;
    bool directions = false;
    for_each_step(name, [&](std::string_view step) {
        if (step.empty() || step == ".") return;
        ++steps;
        directions = step == directions::kFileName;
    });
    return steps == 1 && directions;
}

template <class Line>
void for_each_line(std::string_view answers, Line&& line) {
    // A line feed at the very end closes the last line and does not start another, empty one.
    while (!answers.empty()) {
        const std::size_t end = answers.find('\n');
        line(answers.substr(0, end));
        answers.remove_prefix(end == std::string_view::npos ? answers.size() : end + 1);
    }
}

int digit_value(char c, int base) {
    // 99 is above every base used here, so a character that is no digit gives -1, as does a digit
    // too large for the base, such as 'f' in base 10.
    int value = 99;
    if (c >= '0' && c <= '9') value = c - '0';
    if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    return value < base ? value : -1;
}

// The largest number in the line: each run of decimal digits, and of hex, binary or octal
// digits after '$', '%' or '&', up to 32768.
std::uint64_t largest_number(std::string_view line) {
    constexpr std::uint64_t kCount = 32768;
    std::uint64_t largest = 0;
    for (std::size_t i = 0; i < line.size();) {
        int base = 10;
        std::size_t start = i;
        if (line[i] == '$' || line[i] == '%' || line[i] == '&') {
            base = line[i] == '$' ? 16 : line[i] == '%' ? 2 : 8;
            ++start;
        }
        std::uint64_t value = 0;
        std::size_t end = start;
        // Capping after each digit keeps a long run of digits from overflowing. In "12$1F" the
        // first run gives 12 and the second, in base 16, gives 31, so the result is 31.
        for (; end < line.size() && digit_value(line[end], base) >= 0; ++end)
            value = std::min(kCount, value * static_cast<std::uint64_t>(base) +
                                         static_cast<std::uint64_t>(digit_value(line[end], base)));
        largest = std::max(largest, value);
        // Where no digit was read, end can still equal i; stepping at least one character keeps
        // the loop from standing still.
        i = std::max(end, i + 1);
    }
    return largest;
}

}  // namespace

std::string_view file_name_in(std::string_view line) {
    const bool cut = line.size() > text::kTypedMax;
    if (cut) line = line.substr(0, text::kTypedMax);
    // In a cut line the last byte kept is not the one before the line feed, so a CR there belongs
    // to the name and stays.
    if (!cut && line.ends_with('\r')) line.remove_suffix(1);
    return line.substr(0, line.find('\0'));
}

NamesInAnswers names_in(std::string_view answers) {
    NamesInAnswers found;
    for_each_line(answers, [&](std::string_view line) {
        const std::string_view name = file_name_in(line);
        found.may_leave_folder = found.may_leave_folder || may_leave_folder(name);
        found.directions_named = found.directions_named || names_directions(name);
    });
    return found;
}

std::uint64_t largest_asked(std::string_view answers) {
    std::uint64_t sum = 0;
    for_each_line(answers, [&](std::string_view line) { sum += largest_number(line); });
    return sum;
}

}  // namespace fuzz
