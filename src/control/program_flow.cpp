#include "control/program_flow.hpp"

#include <array>
#include <cstdint>
#include <string_view>

#include "console/io_error.hpp"
#include "console/keyboard.hpp"
#include "console/screen.hpp"
#include "console/terminal.hpp"
#include "console/text_file.hpp"
#include "control/output_file.hpp"
#include "control/prompts.hpp"
#include "control/title_screen.hpp"
#include "directions/directions_file.hpp"
#include "sections/sections.hpp"

namespace control {
namespace {

using console::TextFile;

// The eight offers, in the order a test holds its sections. A declined section's direction
// line is read and dropped here, so every writer finds its own line next.
struct Offer {
    std::string_view text;  // with the spaces around it; "n essay " makes the article "an"
    void (*writer)(TextFile& CHEKFILE, TextFile& FILE_NAME);
    bool has_direction_line_to_skip;
};

void header_writer(TextFile&, TextFile& FILE_NAME) { sections::TEST_HEADER(FILE_NAME); }

constexpr std::array<Offer, 8> OFFERS{{
    {" header ", header_writer, false},
    {" test directions ", sections::TEST_DIRECTIONS, true},
    {" true/false ", sections::TRUE_FALSE, true},
    {" multiple choice ", sections::MULTIPLE_CHOICE, true},
    {" matching ", sections::MATCHING, true},
    {" completion ", sections::COMPLETION, true},
    {" short answer ", sections::SHORT_ANSWER, true},
    {"n essay ", sections::ESSAY, false},  // the last line: nothing reads past it
}};

void offer_sections(TextFile& CHEKFILE, TextFile& FILE_NAME) {
    for (const Offer& offer : OFFERS) {
        console::clear_screen();
        const char GET_ANS = prompts::CAT_CHOOSE(offer.text);
        if (prompts::is_yes(GET_ANS)) {
            offer.writer(CHEKFILE, FILE_NAME);
        } else if (offer.has_direction_line_to_skip) {
            const console::Text ANS_1 = CHEKFILE.read_line();
            (void)ANS_1;
        }
    }
}

}  // namespace

void run() {
    console::terminal::start();
    console::set_colour(15);
    TITLE_BAR();

    std::int16_t OUT_WA = 0;
    TextFile CHEKFILE(directions::FILE_NAME);
    directions::FILECHECK(CHEKFILE);
    console::Text QUESTION_INPUT;
    directions::check_header(CHEKFILE, QUESTION_INPUT, OUT_WA);

    if (OUT_WA == 0) {
        console::Text NAME_OF_FILE;
        std::int16_t VALUE1 = 0;
        char CHOSEN_KIND_OF_QUIZ = 0;
        TextFile FILE_NAME;
        choose_test_file(NAME_OF_FILE, VALUE1, CHOSEN_KIND_OF_QUIZ, FILE_NAME);
        offer_sections(CHEKFILE, FILE_NAME);
        FILE_NAME.close();
        CHEKFILE.close();
        console::clear_screen();
    } else {
        // The protected header was changed: no test is built and no file is touched.
        console::clear_screen();
        console::write_line("File, change_directions.txt was changed in a sensative area,");
        console::write_line("please repair or erase!");
    }
    console::write_line("Thank you for using the Zuf's Test Duvudeved.");
    console::write_line("<-Press any key to quit->");
    console::wait_for_key();  // the key is only seen, not read
    console::leave(0);
}

}  // namespace control
