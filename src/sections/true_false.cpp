// True/false statements, numbered, each behind an answer blank.
#include "sections/file_lines.hpp"
#include "sections/sections.hpp"

namespace sections {

void write_true_false(Dialogue& dialogue, std::string_view directions, TextFile& test_file) {
    write_direction_line(test_file, directions);
    dialogue::ItemNumber number;
    do {
        ++number;
        dialogue.say_line();
        const text::Text statement = dialogue.ask_item(number, " statement?");
        dialogue.say_line();

        // The answer blank, the number and the statement.
        test_file.write_line(" _____________ ", number.digits(), ". ", statement);
        test_file.write_line(kSpacerLine);
    } while (dialogue.ask_yes_no_repeating_question("Would you like to add another true/false statement?",
                                                    dialogue::kMarker));
}

}  // namespace sections
