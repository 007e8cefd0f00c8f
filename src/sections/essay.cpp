// Essay questions: each on one line behind the direction text, extended by as many additions as
// the user types (streamed to the file; held whole only in the paper, when there is one), then
// its ruled answer lines.
#include <string>

#include "layouts/item_layout.hpp"
#include "paper/kinds.hpp"
#include "sections/paper_record.hpp"
#include "sections/sections.hpp"

namespace sections {
namespace {

// Glues each addition to the open question line until the user needs no more space.
void write_additions(Dialogue& dialogue, TextFile& test_file, std::string* question) {
    while (dialogue.ask_yes_no_repeating_question("Do you need more space to write your essay question? Yes or No?",
                                                  dialogue::kMarker)) {
        dialogue.say_line("What would you like to add?");
        const text::Text addition = dialogue.ask_text(dialogue::kMarker);
        test_file.write(addition);
        if (question != nullptr) [[unlikely]]
            extend_text(*question, addition);
    }
}

}  // namespace

void write_essay(Dialogue& dialogue, std::string_view directions, TextFile& test_file, paper::Paper* paper) {
    dialogue.say_line("How many essay questions would you like to have on this test?");
    const std::int16_t count = dialogue.ask_number();
    auto* const section = begin_section(paper, &paper::Paper::essay, directions);

    // A count below 1 asks for no question at all.
    const bool numbered = paper::numbered_when<paper::EssayQuestion>(count);
    dialogue::ItemNumber number;
    while (number.value() < count) {
        ++number;
        dialogue.say_line();
        if (numbered) {
            dialogue.say("Essay question number ");
            dialogue.say(number.digits());
            dialogue.say_line(":");
        }
        dialogue.say_line("Please write in your essay question below. More space will be provided later if needed.");
        const text::Text question = dialogue.ask_text(dialogue::kMarker);

        layouts::begin_essay_question(test_file, numbered, number.digits(), directions, question);
        paper::EssayQuestion* const kept =
            section != nullptr ? &keep_item(*section, &paper::EssayQuestion::question, question) : nullptr;
        write_additions(dialogue, test_file, kept != nullptr ? &kept->question : nullptr);
        layouts::end_essay_question(test_file);

        dialogue.say_line("How many lines do you want to be available in which to write the answer?");
        const std::int16_t lines = dialogue.ask_number();
        layouts::write_ruled_lines(test_file, lines);
        if (kept != nullptr) kept->lines = lines;
    }
}

}  // namespace sections
