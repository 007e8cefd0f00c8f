// Essay questions: each on one line behind the direction text, extended by as many additions as
// the user types (streamed to the file, never held whole), then its ruled answer lines.
#include <string>

#include "console/screen.hpp"
#include "control/prompts.hpp"
#include "sections/sections.hpp"
#include "sections/test_file_lines.hpp"

namespace sections {
namespace {

const std::string RULED_LINE(69, '_');

// Glues each addition to the open question line until the user needs no more space.
void write_additions(TextFile& FILE_NAME) {
    for (;;) {
        const char RPT =
            prompts::ask_yes_no("Do you need more space to write your essay question? Yes or No?", prompts::MARKER);
        if (prompts::is_no(RPT)) return;
        console::write_line("What would you like to add?");
        const console::Text ANSWER_IN = prompts::ask_text(prompts::MARKER);
        FILE_NAME.write(ANSWER_IN);
    }
}

}  // namespace

void ESSAY(TextFile& CHEKFILE, TextFile& FILE_NAME) {
    const console::Text AN_1 = CHEKFILE.read_line();
    prompts::Count LOOP = 0;
    console::write_line("How many essay questions would you like to have on this test?");
    const std::int16_t ANSWER_INT = prompts::ask_number();

    // A count below 1 asks for no question at all.
    while (LOOP < ANSWER_INT) {
        ++LOOP;
        console::write_line();
        if (ANSWER_INT > 1) {
            console::write("Essay question number ");
            console::write(LOOP);
            console::write_line(":");
        }
        console::write_line("Please write in your essay question below. More space will be provided later if needed.");
        const console::Text ANSWER_IN = prompts::ask_text(prompts::MARKER);

        FILE_NAME.write_line();
        if (ANSWER_INT > 1) write_item_number(FILE_NAME, LOOP);
        FILE_NAME.write(AN_1);
        FILE_NAME.write(" ");
        FILE_NAME.write(ANSWER_IN);
        write_additions(FILE_NAME);
        FILE_NAME.write_line(" ");

        console::write_line("How many lines do you want to be available in which to write the answer?");
        const std::int16_t NUM_LINES = prompts::ask_number();
        for (int i = 0; i < NUM_LINES; ++i) FILE_NAME.write_line(RULED_LINE);
    }
}

}  // namespace sections
