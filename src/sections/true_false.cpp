// True/false statements, numbered, each behind an answer blank.
#include "console/screen.hpp"
#include "control/prompts.hpp"
#include "sections/sections.hpp"

namespace sections {

void TRUE_FALSE(TextFile& CHEKFILE, TextFile& FILE_NAME) {
    prompts::Count LOOP = 0;
    const console::Text AN_1 = CHEKFILE.read_line();
    FILE_NAME.write_line(AN_1);
    FILE_NAME.write_line(" ");

    char KIND_OF_EN = 'y';
    do {
        ++LOOP;
        console::write_line();
        prompts::ask_for_item(LOOP, " statement?");
        const console::Text QUESTION_INPUT = prompts::ask_text(prompts::MARKER);
        console::write_line();

        FILE_NAME.write(" _____________ ");
        FILE_NAME.write(LOOP);
        FILE_NAME.write(". ");
        FILE_NAME.write_line(QUESTION_INPUT);
        FILE_NAME.write_line(" ");

        KIND_OF_EN = prompts::ask_yes_no("Would you like to add another true/false statement?", prompts::MARKER);
    } while (prompts::is_yes(KIND_OF_EN));
}

}  // namespace sections
