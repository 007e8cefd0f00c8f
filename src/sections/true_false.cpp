// True/false statements, numbered, each behind an answer blank.
#include "console/screen.hpp"
#include "control/prompts.hpp"
#include "sections/sections.hpp"
#include "sections/test_file_lines.hpp"

namespace sections {

void TRUE_FALSE(TextFile& CHEKFILE, TextFile& FILE_NAME) {
    prompts::Count LOOP = 0;
    copy_direction_line(CHEKFILE, FILE_NAME);

    char KIND_OF_EN = 'y';
    do {
        ++LOOP;
        console::write_line();
        prompts::ask_for_item(LOOP, " statement?");
        const console::Text QUESTION_INPUT = prompts::ask_text(prompts::MARKER);
        console::write_line();

        FILE_NAME.write(" _____________ ");  // the answer blank
        write_item_number(FILE_NAME, LOOP);
        FILE_NAME.write_line(QUESTION_INPUT);
        FILE_NAME.write_line(SPACER_LINE);

        KIND_OF_EN = prompts::ask_yes_no("Would you like to add another true/false statement?", prompts::MARKER);
    } while (prompts::is_yes(KIND_OF_EN));
}

}  // namespace sections
