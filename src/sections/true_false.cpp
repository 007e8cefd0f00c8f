// True/false statements, numbered, each behind an answer blank.
#include "layouts/test_layout.hpp"
#include "sections/sections.hpp"

namespace sections {

void write_true_false(Dialogue& dialogue, std::string_view directions, TextFile& test_file, paper::Paper* paper) {
    layouts::write_direction_line(test_file, directions);
    auto* const section = paper != nullptr ? &paper->true_false.emplace() : nullptr;
    if (section != nullptr) section->directions = directions;
    dialogue::ItemNumber number;
    do {
        ++number;
        dialogue.say_line();
        const console::Text statement = dialogue.ask_item(number, " statement?");
        dialogue.say_line();

        layouts::write_true_false_statement(test_file, number.digits(), statement);
        if (section != nullptr) section->items.push_back({std::string(statement.view()), std::nullopt});
    } while (dialogue.ask_yes_no("Would you like to add another true/false statement?", dialogue::kMarker));
}

}  // namespace sections
