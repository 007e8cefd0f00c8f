#include "control/program_flow.hpp"

#include <array>
#include <optional>
#include <string_view>

#include "console/stop.hpp"
#include "console/text_file.hpp"
#include "console/ways_out.hpp"
#include "control/test_file_choice.hpp"
#include "control/title_screen.hpp"
#include "dialogue/dialogue.hpp"
#include "directions/directions_file.hpp"
#include "sections/sections.hpp"

namespace control {
namespace {

using console::TextFile;

// The offers after the header's, in the order a test holds its sections, each with the
// writer of an accepted section. Their direction lines stand in the directions file in the
// same order.
struct DirectedOffer {
    std::string_view name;  // with the spaces around it; "n essay " makes the article "an"
    sections::DirectedWriter write;
};

constexpr std::array<DirectedOffer, 7> kDirectedOffers{{
    {" test directions ", sections::write_general_directions},
    {" true/false ", sections::write_true_false},
    {" multiple choice ", sections::write_multiple_choice},
    {" matching ", sections::write_matching},
    {" completion ", sections::write_completion},
    {" short answer ", sections::write_short_answer},
    {"n essay ", sections::write_essay},
}};

// Each offer on a screen of its own. An accepted section gets its direction line; a declined
// one's is read and dropped, so the next offer's line is next in the file. Nothing reads past
// the last offer's line, so a declined essay leaves it unread.
void offer_sections(dialogue::Dialogue& dialogue, TextFile& directions_file, TextFile& test_file) {
    dialogue.clear_screen();
    if (dialogue.offer_section(" header ")) sections::write_header(dialogue, test_file);
    for (const DirectedOffer& offer : kDirectedOffers) {
        dialogue.clear_screen();
        if (dialogue.offer_section(offer.name))
            offer.write(dialogue, directions_file.read_line(), test_file);
        else if (&offer != &kDirectedOffers.back())
            directions_file.read_line();
    }
}

// One run's dialogue and the files it holds. The files outlive a way out taken in the middle
// of the dialogue, so it can hand over what they buffer.
class ProgramRun {
public:
    explicit ProgramRun(console::Console& console)
        : console_(console), screen_(console.screen()), dialogue_(screen_, console.keyboard()) {}

    void go() {
        console_.start();
        screen_.set_colour(console::Colour::white);
        draw_title_screen(screen_);
        TextFile& directions_file = directions_file_.emplace(directions::open_directions(screen_, console_.keyboard()));
        if (directions::header_intact(directions_file)) {
            build_test(directions_file);
        } else {
            // The protected header was changed: no test is built and no file is touched.
            screen_.clear();
            screen_.write_line("File, change_directions.txt was changed in a sensative area,");
            screen_.write_line("please repair or erase!");
        }
        screen_.write_line("Thank you for using the Zuf's Test Duvudeved.");
        screen_.write_line("<-Press any key to quit->");
        console_.keyboard().wait_for_key();  // the key is only seen, not read
    }

private:
    // A test: its file chosen, its sections offered, both files closed.
    void build_test(TextFile& directions_file) {
        TextFile& test_file = test_file_.emplace(choose_test_file(dialogue_));
        handed_over_.emplace(console_.hand_overs(), test_file);
        offer_sections(dialogue_, directions_file, test_file);
        test_file.close();
        directions_file.close();
        screen_.clear();
    }

    console::Console& console_;
    console::Screen& screen_;
    dialogue::Dialogue dialogue_;
    std::optional<TextFile> directions_file_;
    std::optional<TextFile> test_file_;
    std::optional<console::Enlisted> handed_over_;
};

}  // namespace

int run(console::Console& console, const Settings& /*settings*/) {
    ProgramRun program(console);
    try {
        program.go();
    } catch (const console::Stop& stop) {
        return console::end_for(console, stop);
    }
    return console::end_normally(console);
}

}  // namespace control
