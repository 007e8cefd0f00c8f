#pragma once
// How the program puts its questions: the prompt marker, yes/no answers, number answers,
// ordinal suffixes, and the section offer CAT_CHOOSE. Shared by the program flow, the output
// file selection and the section writers.
#include <cstdint>
#include <string_view>

#include "console/text.hpp"

namespace prompts {

using Count = std::int64_t;  // item numbers: they go on counting however many items a section has

inline constexpr std::string_view MARKER = " > ";

inline bool is_yes(char c) { return c == 'Y' || c == 'y'; }
inline bool is_no(char c) { return c == 'N' || c == 'n'; }

// Writes the prompt and reads the answer character until it is Y, y, N or n; returns it.
char ask_yes_no(std::string_view prompt);
// The same, writing the question line and then the prompt again every time.
char ask_yes_no(std::string_view question, std::string_view prompt);

// Writes the prompt and reads one typed line.
console::Text ask_text(std::string_view prompt);

// After a question line: the marker, then a whole number from -32768 to 32767. Anything else is
// refused with a message and the marker, and read again.
std::int16_t ask_number();

// "st", "nd", "rd" for 1, 2, 3 and "th" for every other number.
std::string_view ordinal_suffix(Count n);
// Writes the line "What is the " + n + suffix + what, e.g. "What is the 2nd" " statement?".
void ask_for_item(Count n, std::string_view what);

// The section offer: "Would you like a" + offer + "section on this test?  Yes or no?", then the
// marker until the answer is Y, y, N or n, which it returns as typed.
char CAT_CHOOSE(std::string_view CA_CHOOSE);

}  // namespace prompts
