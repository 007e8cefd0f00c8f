// Completion statements, numbered, each ending in a blank to fill in.
#include "layouts/item_layout.hpp"
#include "sections/paper_record.hpp"
#include "sections/sections.hpp"

namespace sections {

// Works like the other section writers: the direction line is written first, then each statement
// goes to the test file as soon as it is typed.
void write_completion(Dialogue& dialogue, std::string_view directions, TextFile& test_file, paper::Paper* paper) {
    layouts::write_spaced_direction_line(test_file, directions);
    auto* const section = begin_section(paper, &paper::Paper::completion, directions);
    dialogue.say_line("A blank will be placed at the end of each statement");

    dialogue::ItemNumber number;
    // The test comes at the end, so a section that was begun holds at least one statement.
    do {
        ++number;
        dialogue.say_line();
        const text::Text statement = dialogue.ask_item(number, " statement?");

        layouts::write_completion_statement(test_file, number.digits(), statement);
        // A null section means no paper is being filled. The kept statement has no key until
        // ask_key asks for it.
        if (section != nullptr) [[unlikely]]
            keep_item(*section, &paper::CompletionStatement::statement, statement);
    } while (dialogue.ask_yes_no_repeating_question("Would you like to have another statement?", "Yes or No?  > "));
}

}  // namespace sections
