// Short-answer questions, numbered, each followed by room for the answer.
#include "console/screen.hpp"
#include "control/prompts.hpp"
#include "sections/sections.hpp"
#include "sections/test_file_lines.hpp"

namespace sections {

void SHORT_ANSWER(TextFile& CHEKFILE, TextFile& FILE_NAME) {
    prompts::Count LOOP = 0;
    FILE_NAME.write_line(SPACER_LINE);
    copy_direction_line(CHEKFILE, FILE_NAME);

    char KIND_OF_EN = 'Y';
    do {
        console::write_line();
        ++LOOP;
        prompts::ask_for_item(LOOP, " question?");
        const console::Text QUESTION_INPUT = prompts::ask_text(prompts::MARKER);

        write_item_number(FILE_NAME, LOOP);
        FILE_NAME.write_line(QUESTION_INPUT);
        for (int i = 0; i < 4; ++i) FILE_NAME.write_line(SPACER_LINE);  // room for the answer

        KIND_OF_EN = prompts::ask_yes_no("Would you like to have another question?", "Yes or No?  > ");
    } while (prompts::is_yes(KIND_OF_EN));
}

}  // namespace sections
