// Multiple-choice questions, numbered, each with its lettered possible answers three to a row.
#include <optional>
#include <string>

#include "layouts/item_layout.hpp"
#include "sections/paper_record.hpp"
#include "sections/sections.hpp"

namespace sections {
namespace {

using Question = paper::MultipleChoiceQuestion;

// The possible answers, each written as it is typed.
void write_answers(Dialogue& dialogue, TextFile& test_file, int count, Question* question) {
    dialogue::ItemNumber number;
    while (number.value() < count) {
        ++number;
        const text::Text answer = dialogue.ask_item(number, " answer?");
        layouts::write_possible_answer(test_file, number.value(), answer);
        if (question != nullptr) [[unlikely]]
            keep_text(question->answers, answer);
    }
}

// The end of the question's last row comes before every asking of the continuation question,
// the repeated ones included. True when another question follows.
bool another_question(Dialogue& dialogue, TextFile& test_file) {
    for (;;) {
        layouts::write_choice_question_end(test_file);
        dialogue.say_line("Would you like another multiple choice question?");
        if (const std::optional<bool> yes = dialogue.ask_yes_no_once(dialogue::kMarker)) return *yes;
    }
}

}  // namespace

void write_multiple_choice(Dialogue& dialogue, std::string_view directions, TextFile& test_file, paper::Paper* paper) {
    layouts::write_direction_line(test_file, directions);
    auto* const section = begin_section(paper, &paper::Paper::multiple_choice, directions);
    dialogue::ItemNumber number;
    do {
        ++number;
        dialogue.say_line();
        const text::Text question = dialogue.ask_item(number, " question?");
        dialogue.say_line();

        layouts::write_choice_question(test_file, number.digits(), question);
        Question* const kept = section != nullptr ? &keep_item(*section, &Question::question, question) : nullptr;

        dialogue.say_line("How many answers would you like for this question?");
        const std::int16_t count = dialogue.ask_number();
        dialogue.say_line();
        dialogue.say_line("Please enter the possible answers for the question that you have entered.");
        write_answers(dialogue, test_file, count, kept);
    } while (another_question(dialogue, test_file));
}

}  // namespace sections
