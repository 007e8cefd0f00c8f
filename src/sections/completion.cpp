// Completion statements, numbered, each ending in a blank to fill in.
#include "sections/file_lines.hpp"
#include "sections/sections.hpp"

namespace sections {

void write_completion(Dialogue& dialogue, std::string_view directions, TextFile& test_file) {
    test_file.write_line(kSpacerLine);
    write_direction_line(test_file, directions);
    dialogue.say_line("A blank will be placed at the end of each statement");

    dialogue::ItemNumber number;
    do {
        ++number;
        dialogue.say_line();
        const text::Text statement = dialogue.ask_item(number, " statement?");

        test_file.write_line("  ");  // the gap line
        write_item_number(test_file, number);
        test_file.write(statement);
        test_file.write_line(" ______________________.");  // the completion blank
    } while (dialogue.ask_yes_no_repeating_question("Would you like to have another statement?", "Yes or No?  > "));
}

}  // namespace sections
