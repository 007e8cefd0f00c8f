// Multiple-choice questions, numbered, each with its lettered possible answers three to a row.
#include <optional>
#include <string_view>

#include "sections/file_lines.hpp"
#include "sections/sections.hpp"

namespace sections {
namespace {

// The label of a possible answer by its number within the question.
std::string_view answer_label(std::int64_t number) {
    static constexpr std::string_view kLabels[] = {"A", "B", "C", "D", "E", "AB", "AC", "AD", "AE", "AF"};
    return number >= 1 && number <= 10 ? kLabels[number - 1] : "other";
}

// The possible answers, each as label, ". ", a five-character field and three spaces; a full
// row of three closes with four more spaces.
void write_answers(Dialogue& dialogue, TextFile& test_file, int count) {
    dialogue::ItemNumber number;
    while (number.value() < count) {
        ++number;
        const text::Text answer = dialogue.ask_item(number, " answer?");
        test_file.write(answer_label(number.value()));
        test_file.write(". ");
        test_file.write_padded(answer, 5);
        test_file.write("   ");
        if (number.value() % 3 == 0) test_file.write_line("    ");
    }
}

// One space closes the last row (or stands as a spacer line) before every asking of the
// continuation question, the repeated ones included. True when another question follows.
bool another_question(Dialogue& dialogue, TextFile& test_file) {
    for (;;) {
        test_file.write_line(kSpacerLine);
        dialogue.say_line("Would you like another multiple choice question?");
        if (const std::optional<bool> yes = dialogue.ask_yes_no_once(dialogue::kMarker)) return *yes;
    }
}

}  // namespace

void write_multiple_choice(Dialogue& dialogue, std::string_view directions, TextFile& test_file) {
    write_direction_line(test_file, directions);
    dialogue::ItemNumber number;
    do {
        ++number;
        dialogue.say_line();
        const text::Text question = dialogue.ask_item(number, " question?");
        dialogue.say_line();

        test_file.write_line("   ");  // the gap line
        write_item_number(test_file, number);
        test_file.write_line(question);
        test_file.write_line(kSpacerLine);

        dialogue.say_line("How many answers would you like for this question?");
        const std::int16_t count = dialogue.ask_number();
        dialogue.say_line();
        dialogue.say_line("Please enter the possible answers for the question that you have entered.");
        write_answers(dialogue, test_file, count);
    } while (another_question(dialogue, test_file));
}

}  // namespace sections
