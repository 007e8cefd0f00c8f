// Short-answer questions, numbered, each followed by room for the answer.
#include "layouts/item_layout.hpp"
#include "sections/paper_record.hpp"
#include "sections/sections.hpp"

namespace sections {

// The loop asks for a question before it offers another, so a section holds at least one; the
// direction line goes out once, ahead of them.
void write_short_answer(Dialogue& dialogue, std::string_view directions, TextFile& test_file, paper::Paper* paper) {
    layouts::write_spaced_direction_line(test_file, directions);
    auto* const section = begin_section(paper, &paper::Paper::short_answer, directions);

    dialogue::ItemNumber number;
    do {
        dialogue.say_line();
        // Stepped before the prompt, so the prompt and the written line carry the same number.
        ++number;
        const text::Text question = dialogue.ask_item(number, " question?");

        layouts::write_short_answer_question(test_file, number.digits(), question);
        // Null when there is no paper; the question then goes to the test file alone.
        if (section != nullptr) [[unlikely]]
            keep_item(*section, &paper::ShortAnswerQuestion::question, question);
    } while (dialogue.ask_yes_no_repeating_question("Would you like to have another question?", "Yes or No?  > "));
}

}  // namespace sections
