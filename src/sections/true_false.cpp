// True/false statements, numbered, each behind an answer blank.
#include "layouts/item_layout.hpp"
#include "sections/paper_record.hpp"
#include "sections/sections.hpp"

namespace sections {

// Each round writes the statement to the test file before offering another, so the file and the
// optional paper record grow in the same order, starting with at least one statement.
void write_true_false(Dialogue& dialogue, std::string_view directions, TextFile& test_file, paper::Paper* paper) {
    layouts::write_direction_line(test_file, directions);
    auto* const section = begin_section(paper, &paper::Paper::true_false, directions);
    dialogue::ItemNumber number;
    do {
        ++number;
        dialogue.say_line();
        const text::Text statement = dialogue.ask_item(number, " statement?");
        dialogue.say_line();

        layouts::write_true_false_statement(test_file, number.digits(), statement);
        // begin_section returned null if the run keeps no paper. The record takes only the
        // statement's text, not its number.
        if (section != nullptr) [[unlikely]]
            keep_item(*section, &paper::TrueFalseStatement::statement, statement);
    } while (dialogue.ask_yes_no_repeating_question("Would you like to add another true/false statement?",
                                                    dialogue::kMarker));
}

}  // namespace sections
