/*
 * Finds the sheet size for the print view by asking several sources in turn and taking the first
 * that yields a known one. Names go through paper_size_named and the locale's millimetres through
 * paper_size_measured; an empty result from a source means that the next is tried.
 */
#include "control/paper_size.hpp"

#include <langinfo.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/small_file.hpp"

namespace control {
namespace {

constexpr std::string_view kPaperFile = "/etc/papersize";
constexpr std::size_t kPaperFileBytes = 4096;  // a papersize file names its paper near the top
constexpr std::string_view kSpaces = " \t\f\v";

// Changes ASCII letters only, so the result does not depend on the locale.
std::string lower(std::string_view word) {
    std::string out(word);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The first word of a line that is neither empty nor a comment.
std::optional<std::string_view> first_word(std::string_view line) {
    const std::size_t begin = line.find_first_not_of(kSpaces);
    if (begin == std::string_view::npos || line[begin] == '#') return std::nullopt;
    const std::size_t end = line.find_first_of(kSpaces, begin);
    return line.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
}

std::optional<layouts::PaperSize> from_paper_file() {
    const auto text = console::read_small_file(kPaperFile, kPaperFileBytes);
    return text ? paper_size_in_file(*text) : std::nullopt;
}

// The locale's paper, from LC_PAPER alone; every other category stays as it is.
std::optional<layouts::PaperSize> from_locale() {
    const char* current = std::setlocale(LC_PAPER, nullptr);
    // Copied because a later setlocale call may overwrite the string it returned, and the name is
    // needed to switch back.
    const std::string before = current ? current : "C";
    // A failed call leaves the locale unchanged, so there is nothing to restore.
    if (!std::setlocale(LC_PAPER, "")) return std::nullopt;
    const auto dimension = [](nl_item item) {
        // glibc returns these items as integers held in the pointer value itself, so it is
        // converted and not dereferenced.
        return static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(item)));
    };
    const auto size = paper_size_measured(dimension(_NL_PAPER_WIDTH), dimension(_NL_PAPER_HEIGHT));
    // Both dimensions must be read before this line, while the environment's LC_PAPER is in force.
    std::setlocale(LC_PAPER, before.c_str());
    return size;
}

}  // namespace

std::optional<layouts::PaperSize> paper_size_named(std::string_view name) {
    const std::string word = lower(name);
    if (word == "a4") return layouts::PaperSize::a4;
    if (word == "letter") return layouts::PaperSize::letter;
    return std::nullopt;
}

std::optional<layouts::PaperSize> paper_size_in_file(std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        // The first line with a word decides, even if the word is unknown: "legal" followed by
        // "a4" gives no size.
        if (const auto word = first_word(text.substr(0, end))) return paper_size_named(*word);
        if (end == std::string_view::npos) break;
        // One character is dropped, so "\r\n" leaves an empty line, which first_word passes over.
        text.remove_prefix(end + 1);
    }
    return std::nullopt;
}

std::optional<layouts::PaperSize> paper_size_measured(int width_mm, int height_mm) {
    if (width_mm == 210 && height_mm == 297) return layouts::PaperSize::a4;
    // Letter measures 215.9 by 279.4 mm, which is 216 by 279 in whole millimetres. The match is
    // exact, so swapped sides give no size.
    if (width_mm == 216 && height_mm == 279) return layouts::PaperSize::letter;
    return std::nullopt;
}

layouts::PaperSize system_paper_size() {
    // An unknown name here does not end the search; the file is asked next.
    if (const char* named = std::getenv("PAPERSIZE"); named && *named)
        if (const auto size = paper_size_named(named)) return *size;
    if (const auto size = from_paper_file()) return *size;
    if (const auto size = from_locale()) return *size;
    return layouts::PaperSize::a4;
}

}  // namespace control
