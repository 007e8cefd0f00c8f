// Short-answer questions, numbered, each followed by room for the answer.
#include "sections/file_lines.hpp"
#include "sections/sections.hpp"

namespace sections {

void write_short_answer(Dialogue& dialogue, std::string_view directions, TextFile& test_file) {
    test_file.write_line(kSpacerLine);
    write_direction_line(test_file, directions);

    dialogue::ItemNumber number;
    do {
        dialogue.say_line();
        ++number;
        const text::Text question = dialogue.ask_item(number, " question?");

        write_item_number(test_file, number);
        test_file.write_line(question);
        for (int i = 0; i < 4; ++i) test_file.write_line(kSpacerLine);  // room for the answer
    } while (dialogue.ask_yes_no_repeating_question("Would you like to have another question?", "Yes or No?  > "));
}

}  // namespace sections
