// Short-answer questions, numbered, each followed by room for the answer.
#include "console/screen.hpp"
#include "control/prompts.hpp"
#include "sections/sections.hpp"

namespace sections {

void SHORT_ANSWER(TextFile& CHEKFILE, TextFile& FILE_NAME) {
    prompts::Count LOOP = 0;
    FILE_NAME.write_line(" ");
    const console::Text AN_1 = CHEKFILE.read_line();
    FILE_NAME.write_line(AN_1);
    FILE_NAME.write_line(" ");

    char KIND_OF_EN = 'Y';
    do {
        console::write_line();
        ++LOOP;
        prompts::ask_for_item(LOOP, " question?");
        const console::Text QUESTION_INPUT = prompts::ask_text(prompts::MARKER);

        FILE_NAME.write(LOOP);
        FILE_NAME.write(". ");
        FILE_NAME.write_line(QUESTION_INPUT);
        for (int i = 0; i < 4; ++i) FILE_NAME.write_line(" ");

        KIND_OF_EN = prompts::ask_yes_no("Would you like to have another question?", "Yes or No?  > ");
    } while (prompts::is_yes(KIND_OF_EN));
}

}  // namespace sections
