/*
 * Puts questions on the console and repeats them until the answer can be used. The yes/no and
 * number readers set no limit on tries, whereas ask_text takes whatever line it gets, an empty one
 * included. Fixed wording is joined to the caller's fragments without adding spaces.
 */
#include "control/prompts.hpp"

#include <limits>

#include "console/keyboard.hpp"
#include "console/screen.hpp"

namespace prompts {

char ask_yes_no(std::string_view prompt) {
    for (;;) {
        console::write(prompt);
        const char answer = console::read_char();
        if (is_yes(answer) || is_no(answer)) return answer;
    }
}

char ask_yes_no(std::string_view question, std::string_view prompt) {
    for (;;) {
        console::write_line(question);
        console::write(prompt);
        const char answer = console::read_char();
        if (is_yes(answer) || is_no(answer)) return answer;
    }
}

console::Text ask_text(std::string_view prompt) {
    console::write(prompt);
    return console::read_line();
}

std::int16_t ask_number() {
    console::write(MARKER);
    for (;;) {
        const std::optional<std::int32_t> number = console::read_integer();
        // The range is tested at 32 bits, before the cast: 40000 is refused here, where a bare
        // cast would make it -25536.
        if (number && *number >= std::numeric_limits<std::int16_t>::min() &&
            *number <= std::numeric_limits<std::int16_t>::max())
            return static_cast<std::int16_t>(*number);
        console::write_line("That answer is an invalid answer, try a number.");
        console::write(MARKER);
    }
}

std::string_view ordinal_suffix(Count n) {
    switch (n) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

// The fragment needs a leading space, as it follows the suffix directly.
void ask_for_item(Count n, std::string_view what) {
    console::write("What is the ");
    console::write(n);
    console::write(ordinal_suffix(n));
    console::write_line(what);
}

// The offer needs a space at both ends: " matching " gives "Would you like a matching section on
// this test?".
char CAT_CHOOSE(std::string_view CA_CHOOSE) {
    console::write("Would you like a");
    console::write(CA_CHOOSE);
    console::write_line("section on this test?  Yes or no?");
    return ask_yes_no(MARKER);
}

}  // namespace prompts
