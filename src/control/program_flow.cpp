#include "control/program_flow.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "console/stop.hpp"
#include "console/text_file.hpp"
#include "console/ways_out.hpp"
#include "control/answers_start.hpp"
#include "control/file_choice.hpp"
#include "control/title_screen.hpp"
#include "dialogue/dialogue.hpp"
#include "directions/directions_file.hpp"
#include "sections/sections.hpp"
#include "text/safe_text.hpp"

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

// "zuftest: bio.ans: 3 lines were not used, from line 42 on", when lines were left.
std::string unused_note(std::string_view answers_file, const console::UnusedLines& unused) {
    if (unused.count == 0) return {};
    std::string note = "zuftest: " + text::safe_text(answers_file) + ": ";
    if (unused.count == 1)
        note += "line " + std::to_string(unused.first) + " was not used";
    else
        note +=
            std::to_string(unused.count) + " lines were not used, from line " + std::to_string(unused.first) + " on";
    return note + '\n';
}

// One run's dialogue and the files it holds. The files outlive a way out taken in the middle
// of the dialogue, so it can hand over what they buffer.
class ProgramRun {
public:
    ProgramRun(console::Console& console, const Settings& settings)
        : console_(console),
          screen_(console.screen()),
          dialogue_(screen_, console.keyboard(), console.error_output()),
          answers_file_(settings.answers_file ? std::string_view(*settings.answers_file) : std::string_view()) {}

    // Before anything is shown: the answers file, if the run has one. The line that refuses
    // the run, if any.
    std::optional<std::string> prepare() {
        if (answers_file_.empty()) return std::nullopt;
        AnswersStart start = start_answers(console_, answers_file_);
        resuming_ = start.resuming;
        return std::move(start.refusal);
    }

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

    // What the normal end says about the answers file: the lines no answer took.
    std::string closing_notes() { return unused_note(answers_file_, console_.keyboard().take_unused_lines()); }

private:
    // A test: its file chosen, its sections offered, both files closed.
    void build_test(TextFile& directions_file) {
        TextFile& test_file = test_file_.emplace(choose_test_file(dialogue_, TestFileRules{answers_file_, resuming_}));
        handed_over_.emplace(console_.hand_overs(), test_file);
        offer_sections(dialogue_, directions_file, test_file);
        test_file.close();
        directions_file.close();
        screen_.clear();
    }

    console::Console& console_;
    console::Screen& screen_;
    dialogue::Dialogue dialogue_;
    std::string_view answers_file_;  // empty when the run has none
    bool resuming_ = false;
    std::optional<TextFile> directions_file_;
    std::optional<TextFile> test_file_;
    std::optional<console::Enlisted> handed_over_;
};

}  // namespace

int run(console::Console& console, const Settings& settings) {
    ProgramRun program(console, settings);
    std::string notes;
    try {
        if (const std::optional<std::string> refusal = program.prepare())
            return console::end_before_start(console, *refusal);
        program.go();
        notes = program.closing_notes();
    } catch (const console::Stop& stop) {
        return console::end_for(console, stop);
    }
    return console::end_normally(console, notes);
}

}  // namespace control
