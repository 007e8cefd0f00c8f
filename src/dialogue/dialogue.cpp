#include "dialogue/dialogue.hpp"

#include <limits>
#include <optional>

namespace dialogue {

std::string_view ordinal_suffix(Count n) {
    switch (n) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

console::Text Dialogue::ask_text(std::string_view prompt) {
    screen_.write(prompt);
    return keyboard_.read_line(prompt, console::LineKind::text);
}

char Dialogue::ask_char(std::string_view prompt) {
    screen_.write(prompt);
    return keyboard_.read_char(prompt);
}

bool Dialogue::ask_yes_no(std::string_view prompt) {
    for (;;) {
        const char answer = ask_char(prompt);
        if (is_yes(answer) || is_no(answer)) return is_yes(answer);
    }
}

bool Dialogue::ask_yes_no(std::string_view question, std::string_view prompt) {
    for (;;) {
        screen_.write_line(question);
        const char answer = ask_char(prompt);
        if (is_yes(answer) || is_no(answer)) return is_yes(answer);
    }
}

std::int16_t Dialogue::ask_number() {
    screen_.write(kMarker);
    for (;;) {
        const std::optional<std::int32_t> number = keyboard_.read_integer(kMarker);
        if (number && *number >= std::numeric_limits<std::int16_t>::min() &&
            *number <= std::numeric_limits<std::int16_t>::max())
            return static_cast<std::int16_t>(*number);
        screen_.write_line("That answer is an invalid answer, try a number.");
        screen_.write(kMarker);
    }
}

void Dialogue::ask_for_item(Count n, std::string_view what) {
    screen_.write("What is the ");
    screen_.write(n);
    screen_.write(ordinal_suffix(n));
    screen_.write_line(what);
}

bool Dialogue::offer_section(std::string_view name) {
    screen_.write("Would you like a");
    screen_.write(name);
    screen_.write_line("section on this test?  Yes or no?");
    return ask_yes_no(kMarker);
}

}  // namespace dialogue
