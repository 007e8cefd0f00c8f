/*
 * Puts questions on the screen and reads the answers through the keyboard; the loops here ask
 * again until an answer can be used. After a read, the keyboard's last_origin tells whether the
 * line came from a file or a pipe, and only then does a refusal go to standard error as well,
 * naming the source and the line.
 */
#include "dialogue/dialogue.hpp"

#include <limits>
#include <optional>

#include "console/messages.hpp"
#include "text/safe_text.hpp"

namespace dialogue {
namespace {

// These end the sentence that refusal_line starts with the quoted answer, so they begin with a
// verb and have no full stop.
constexpr std::string_view kNotYesNo = "is not a yes/no answer";
constexpr std::string_view kNotANumber = "is not a whole number from -32768 to 32767";

// Tested on the 32-bit value before the cast to 16 bits: 40000 is refused here, where the cast
// would turn it into -25536.
bool fits_a_counter(std::int32_t number) {
    return number >= std::numeric_limits<std::int16_t>::min() && number <= std::numeric_limits<std::int16_t>::max();
}

}  // namespace

std::string refusal_line(const console::LineOrigin& origin, std::string_view answer, std::string_view why) {
    std::string line = console::message({});
    text::append_safe(origin.source, line);
    line += " line ";
    line += std::to_string(origin.line);
    line += ": '";
    text::append_safe(answer, line);
    line += "' ";
    line += why;
    return line;
}

void Dialogue::report_refusal(std::string_view answer, std::string_view why) {
    if (const std::optional<console::LineOrigin> origin = keyboard_.last_origin())
        errors_.write_line(refusal_line(*origin, answer, why) + "; asked again");
}

std::optional<bool> Dialogue::ask_yes_no_once(std::string_view prompt, console::Recording recording) {
    screen_.write(prompt);
    return read_yes_no(prompt, recording);
}

Confirmation Dialogue::confirm(std::string_view prompt, std::string_view what, console::Recording recording) {
    for (;;) {
        screen_.write(prompt);
        const text::Text answer = keyboard_.read_line(prompt, console::LineKind::answer, recording);
        // An empty line has no first character; the carriage return used for it is neither yes nor
        // no, so the question is put again.
        const char first = answer.empty() ? '\r' : answer[0];
        if (is_no(first)) return Confirmation::declined;
        if (!is_yes(first)) {
            report_refusal(answer, kNotYesNo);
            continue;
        }
        // Asked for right after the read, as it describes the line read last. An empty origin
        // means that the yes was typed at a terminal.
        const std::optional<console::LineOrigin> origin = keyboard_.last_origin();
        if (!origin) return Confirmation::typed;
        if (!what.empty()) errors_.write_line(refusal_line(*origin, answer, "taken as yes to " + std::string(what)));
        return Confirmation::unattended;
    }
}

void Dialogue::refuse_yes_no(std::string_view answer) { report_refusal(answer, kNotYesNo); }

bool Dialogue::ask_yes_no_until_answered(std::string_view prompt, console::Recording recording) {
    for (;;)
        if (const std::optional<bool> yes = ask_yes_no_once(prompt, recording)) return *yes;
}

std::int16_t Dialogue::ask_number() {
    screen_.write(kMarker);
    for (;;) {
        const console::NumberAnswer answer = keyboard_.read_integer(kMarker);
        if (answer.number && fits_a_counter(*answer.number)) return static_cast<std::int16_t>(*answer.number);
        report_refusal(answer.token, kNotANumber);
        screen_.write_line("That answer is an invalid answer, try a number.");
        screen_.write(kMarker);
    }
}

std::int16_t Dialogue::ask_number_from(std::int16_t least) {
    // Built once, as the report and the message on the screen both use it; for a least of 1 it
    // reads "from 1 to 32767".
    const std::string range = "from " + std::to_string(least) + " to 32767";
    screen_.write(kMarker);
    for (;;) {
        const console::NumberAnswer answer = keyboard_.read_integer(kMarker);
        if (answer.number && fits_a_counter(*answer.number) && *answer.number >= least)
            return static_cast<std::int16_t>(*answer.number);
        report_refusal(answer.token, "is not a whole number " + range);
        screen_.write_line("That answer is an invalid answer, try a number ", range, ".");
        screen_.write(kMarker);
    }
}

bool Dialogue::offer_section(std::string_view name) {
    screen_.write("Would you like a");
    screen_.write(name);
    screen_.write_line("section on this test?  Yes or no?");
    return ask_yes_no_until_answered(kMarker);
}

}  // namespace dialogue
