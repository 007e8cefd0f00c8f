// Short-answer questions, numbered, each followed by room for the answer.
#include "layouts/test_layout.hpp"
#include "sections/sections.hpp"

namespace sections {

void write_short_answer(Dialogue& dialogue, std::string_view directions, TextFile& test_file, paper::Paper* paper) {
    layouts::write_spaced_direction_line(test_file, directions);
    auto* const section = paper != nullptr ? &paper->short_answer.emplace() : nullptr;
    if (section != nullptr) section->directions = directions;

    dialogue::ItemNumber number;
    do {
        dialogue.say_line();
        ++number;
        const console::Text question = dialogue.ask_item(number, " question?");

        layouts::write_short_answer_question(test_file, number.digits(), question);
        if (section != nullptr) section->items.push_back({std::string(question.view()), std::nullopt});
    } while (dialogue.ask_yes_no("Would you like to have another question?", "Yes or No?  > "));
}

}  // namespace sections
