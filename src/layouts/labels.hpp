#pragma once
// The labels the test file gives possible answers, by their number within a question (multiple
// choice) or a matching section, counted from 1. Every rendering of a test uses these, so that
// the key, a version and an export name an answer as the printed test does.
#include <cstddef>
#include <optional>
#include <string_view>

namespace layouts {

// A, B, C, D, E, AB, AC, AD, AE, AF, then "other" for every later one.
std::string_view choice_label(std::size_t number);
// A to G, AB to AG, then "OTHER" for every later one.
std::string_view matching_label(std::size_t number);

// The answer, of `count`, that `given` names, as an index from 0: its number, or a label that
// names exactly one of them (in either case; a label that several share, such as "other",
// names none), with spaces around it ignored. Nothing when it names no answer or several.
std::optional<std::size_t> named_choice(std::string_view given, std::size_t count);
std::optional<std::size_t> named_match(std::string_view given, std::size_t count);

}  // namespace layouts
