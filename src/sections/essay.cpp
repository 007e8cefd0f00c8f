// Essay questions: each on one line behind the direction text, extended by as many additions as
// the user types (streamed to the file, never held whole), then its ruled answer lines.
#include <string>

#include "sections/file_lines.hpp"
#include "sections/sections.hpp"

namespace sections {
namespace {

const std::string kRuledLine(69, '_');

// Glues each addition to the open question line until the user needs no more space.
void write_additions(Dialogue& dialogue, TextFile& test_file) {
    while (dialogue.ask_yes_no_repeating_question("Do you need more space to write your essay question? Yes or No?",
                                                  dialogue::kMarker)) {
        dialogue.say_line("What would you like to add?");
        test_file.write(dialogue.ask_text(dialogue::kMarker));
    }
}

}  // namespace

void write_essay(Dialogue& dialogue, std::string_view directions, TextFile& test_file) {
    dialogue.say_line("How many essay questions would you like to have on this test?");
    const std::int16_t count = dialogue.ask_number();

    // A count below 1 asks for no question at all.
    dialogue::ItemNumber number;
    while (number.value() < count) {
        ++number;
        dialogue.say_line();
        if (count > 1) {
            dialogue.say("Essay question number ");
            dialogue.say(number.digits());
            dialogue.say_line(":");
        }
        dialogue.say_line("Please write in your essay question below. More space will be provided later if needed.");
        const text::Text question = dialogue.ask_text(dialogue::kMarker);

        test_file.write_line();
        if (count > 1) write_item_number(test_file, number);
        test_file.write(directions);
        test_file.write(" ");
        test_file.write(question);
        write_additions(dialogue, test_file);
        test_file.write_line(" ");

        dialogue.say_line("How many lines do you want to be available in which to write the answer?");
        const std::int16_t lines = dialogue.ask_number();
        for (int i = 0; i < lines; ++i) test_file.write_line(kRuledLine);
    }
}

}  // namespace sections
