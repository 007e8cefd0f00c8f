// Completion statements, numbered, each ending in a blank to fill in.
#include "console/screen.hpp"
#include "control/prompts.hpp"
#include "sections/sections.hpp"
#include "sections/test_file_lines.hpp"

namespace sections {

void COMPLETION(TextFile& CHEKFILE, TextFile& FILE_NAME) {
    prompts::Count LOOP = 0;
    FILE_NAME.write_line(SPACER_LINE);
    copy_direction_line(CHEKFILE, FILE_NAME);
    console::write_line("A blank will be placed at the end of each statement");

    char KIND_OF_EN = 'Y';
    do {
        ++LOOP;
        console::write_line();
        prompts::ask_for_item(LOOP, " statement?");
        const console::Text QUESTION_INPUT = prompts::ask_text(prompts::MARKER);

        FILE_NAME.write_line("  ");  // the gap line
        write_item_number(FILE_NAME, LOOP);
        FILE_NAME.write(QUESTION_INPUT);
        FILE_NAME.write_line(" ______________________.");  // the completion blank

        KIND_OF_EN = prompts::ask_yes_no("Would you like to have another statement?", "Yes or No?  > ");
    } while (prompts::is_yes(KIND_OF_EN));
}

}  // namespace sections
