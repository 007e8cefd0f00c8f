#pragma once
// How the program puts its questions: the prompt marker, yes/no answers, number answers,
// ordinal suffixes, the item question and the section offer. Shared by the program flow and
// the section writers, which talk to the user only through it. An answer it refuses and asks
// again is reported on standard error when it came from a file or a pipe.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/error_output.hpp"
#include "console/keyboard.hpp"
#include "console/line_source.hpp"
#include "console/screen.hpp"
#include "dialogue/item_number.hpp"
#include "text/text.hpp"

namespace dialogue {

using Count = std::int64_t;  // item numbers: they go on counting however many items a section has

inline constexpr std::string_view kMarker = " > ";

inline bool is_yes(char c) { return c == 'Y' || c == 'y'; }
inline bool is_no(char c) { return c == 'N' || c == 'n'; }

// The ordinal suffixes, as Texts like every other text a question is made of.
inline const std::array<text::Text, 4> kOrdinalSuffixes{text::Text("th"), text::Text("st"), text::Text("nd"),
                                                        text::Text("rd")};

// "st", "nd", "rd" for 1, 2, 3 and "th" for every other number.
inline const text::Text& ordinal_suffix(Count n) {
    return kOrdinalSuffixes[n >= 1 && n <= 3 ? static_cast<std::size_t>(n) : 0];
}

// The report of an answer refused, or taken where that may surprise: "zuftest: bio.ans line
// 17: 'Plant cells' is not a yes/no answer", the source and the answer shown safely, `why` as
// it is; no line end.
std::string refusal_line(const console::LineOrigin& origin, std::string_view answer, std::string_view why);

// How a yes/no question that asks leave to do something was answered.
enum class Confirmation : std::uint8_t {
    declined,
    typed,       // yes, typed at a terminal
    unattended,  // yes, from a file or a pipe
};

// The questions of a section are written where they are asked (the functions are inline), so
// that the copies of their fixed texts take a few moves each.
class Dialogue {
public:
    Dialogue(console::Screen& screen, console::Keyboard& keyboard, console::ErrorOutput& errors)
        : screen_(screen), keyboard_(keyboard), errors_(errors) {}

    void say(std::string_view text) { screen_.write(text); }
    void say(Count number) { screen_.write(number); }
    void say_line(std::string_view text = {}) { screen_.write_line(text); }
    void clear_screen() { screen_.clear(); }
    // `before`, then a text the user gave (shown safely on a terminal), then a line end.
    void say_user_line(std::string_view before, std::string_view text) {
        screen_.write(before);
        screen_.write_user_line(text);
    }

    // Writes the prompt and reads one typed line.
    text::Text ask_text(std::string_view prompt, console::Recording recording = console::Recording::on) {
        screen_.write(prompt);
        return keyboard_.read_line(prompt, console::LineKind::text, recording);
    }
    // Writes the prompt and reads one short answer (a letter, a label), not kept for Up and Down.
    text::Text ask_answer(std::string_view prompt) {
        screen_.write(prompt);
        return keyboard_.read_line(prompt, console::LineKind::answer, console::Recording::on);
    }
    // Writes the prompt and reads one answer: yes or no by its first character (Y, y, N or n).
    // Any other line gives nothing: it is reported as refused, and the caller asks again.
    std::optional<bool> ask_yes_no_once(std::string_view prompt, console::Recording recording = console::Recording::on);
    // Writes the prompt and reads answers until one is yes or no: true for yes.
    bool ask_yes_no_until_answered(std::string_view prompt, console::Recording recording = console::Recording::on);
    // The same, for a yes that may cost something: a yes from a file or a pipe, where nobody
    // saw the question, is reported on standard error, as "zuftest: input line 2: 'y' taken as
    // yes to " + what (`what` as it is, e.g. "replace 'bio.txt'"), unless `what` is empty.
    Confirmation confirm(std::string_view prompt, std::string_view what, console::Recording recording);
    // The same, writing the question line and then the prompt again every time.
    bool ask_yes_no_repeating_question(std::string_view question, std::string_view prompt) {
        for (;;) {
            screen_.write(question, "\n", prompt);
            if (const std::optional<bool> yes = read_yes_no(prompt, console::Recording::on)) return *yes;
        }
    }
    // After a question line: the marker, then a whole number from -32768 to 32767. Anything
    // else is refused with a message and the marker, and read again.
    std::int16_t ask_number();
    // The same for a whole number from `least` to 32767; a number below it is refused as text
    // that is no number is, with the range in the message.
    std::int16_t ask_number_from(std::int16_t least);
    // Asks for an item and reads its text: the line "What is the " + n + suffix + what (e.g.
    // "What is the 2nd" " statement?"), then the marker.
    [[gnu::always_inline]] text::Text ask_item(const ItemNumber& n, std::string_view what) {
        screen_.write("What is the ", n.digits(), ordinal_suffix(n.value()), what, "\n", kMarker);
        return keyboard_.read_line(kMarker, console::LineKind::text, console::Recording::on);
    }
    // The section offer: "Would you like a" + name + "section on this test?  Yes or no?", then
    // the marker until the answer is Y, y, N or n. `name` carries its spaces (" header "), and
    // "n essay " makes the article "an". True when the section is wanted.
    bool offer_section(std::string_view name);

    // An answer refused, to be asked again: when it came from a file or a pipe, its report and
    // "; asked again" on standard error (see refusal_line). Nothing for an answer typed at a
    // terminal, where the dialogue itself says so.
    void report_refusal(std::string_view answer, std::string_view why);
    // True when the answer read last came from a file or a pipe, not typed at a terminal.
    bool answered_unattended() const { return keyboard_.last_origin().has_value(); }
    // Records a line that was read with Recording::off (see Keyboard::record).
    void record(std::string_view line) { keyboard_.record(line); }

private:
    // Reads the answer to a yes/no question whose prompt is on the screen (see ask_yes_no_once).
    [[gnu::always_inline]] std::optional<bool> read_yes_no(std::string_view prompt, console::Recording recording) {
        const text::Text answer = keyboard_.read_line(prompt, console::LineKind::answer, recording);
        const char first = answer.empty() ? '\r' : answer[0];
        if (is_yes(first) || is_no(first)) [[likely]]
            return is_yes(first);
        refuse_yes_no(answer);
        return std::nullopt;
    }
    // Reports an answer that is no yes or no (see report_refusal).
    void refuse_yes_no(std::string_view answer);

    console::Screen& screen_;
    console::Keyboard& keyboard_;
    console::ErrorOutput& errors_;
};

}  // namespace dialogue
