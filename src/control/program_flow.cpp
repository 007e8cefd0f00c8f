#include "control/program_flow.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/messages.hpp"
#include "console/stop.hpp"
#include "console/text_file.hpp"
#include "console/ways_out.hpp"
#include "control/answers_start.hpp"
#include "control/file_choice.hpp"
#include "control/first_run_notice.hpp"
#include "control/offers.hpp"
#include "control/outputs.hpp"
#include "control/title_screen.hpp"
#include "dialogue/dialogue.hpp"
#include "directions/directions_file.hpp"
#include "paper/paper.hpp"
#include "sections/sections.hpp"
#include "text/safe_text.hpp"

namespace control {
namespace {

using console::TextFile;

// "zuftest: bio.ans: 3 lines were not used, from line 42 on", when lines were left.
std::string unused_note(std::string_view answers_file, const console::UnusedLines& unused) {
    if (unused.count == 0) return {};
    std::string note = console::message(text::safe_text(answers_file) + ": ");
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
          settings_(settings),
          screen_(console.screen()),
          dialogue_(screen_, console.keyboard(), console.error_output()),
          answers_file_(settings.answers_file ? std::string_view(*settings.answers_file) : std::string_view()) {}

    // Before anything is shown: the answers file, if the run has one. The line that refuses
    // the run, if any.
    std::optional<std::string> prepare() {
        if (answers_file_.empty()) return std::nullopt;
        AnswersStart start = start_answers(console_, settings_);
        resuming_ = start.resuming;
        return std::move(start.refusal);
    }

    void go() {
        console_.start();
        screen_.set_colour(console::Colour::white);
        draw_title_screen(screen_);
        TextFile& directions_file = open_directions();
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

    // What the normal end says: the items an export left out, the lines of the answers file
    // that no answer took, and the seed drawn for the versions.
    std::string closing_notes() {
        return export_notes_ + unused_note(answers_file_, console_.keyboard().take_unused_lines()) + output_notes_;
    }
    // The status of a normal end: whether an export left an item out.
    int closing_status() const { return export_notes_.empty() ? 0 : kLeftOutStatus; }

private:
    // The directions file, open at its first line. A first run writes it and waits for the user
    // to change it before it is opened.
    TextFile& open_directions() {
        const bool written = directions::write_defaults_if_missing();
        if (written) show_first_run_notice(screen_, console_.keyboard());
        TextFile& directions_file = directions_file_.emplace(directions::open_directions(console_.hand_overs()));
        if (written) screen_.show_cursor();
        return directions_file;
    }

    // A test: its file chosen, its sections offered, both files closed; then, with --key, the
    // key part; then the files written beside the test file.
    void build_test(TextFile& directions_file) {
        TextFile& test_file = test_file_.emplace(choose_test_file(dialogue_, TestFileRules{settings_, resuming_}));
        // After the answers file and before the screen: what the screen shows as answered is in
        // the file by then, also for a run killed at the next prompt.
        handed_over_.emplace(console_.hand_overs(), test_file, console::HandOvers::Order::files);
        std::optional<paper::Paper> paper;
        if (needs_paper(settings_)) paper.emplace();
        offer_sections(dialogue_, directions_file, test_file, paper ? &*paper : nullptr);
        // The answers, however fast they came, are in the answers file before the test file
        // built from them is closed, and both before any output built from them is written.
        console_.hand_overs().now();
        test_file.close();
        directions_file.close();
        if (paper) {
            if (settings_.key) sections::ask_key(dialogue_, *paper);
            console_.hand_overs().now();
            OutputNotes notes = write_outputs(*paper, test_file.name(), settings_);
            output_notes_ = std::move(notes.seed);
            export_notes_ = std::move(notes.left_out);
        }
        screen_.clear();
    }

    console::Console& console_;
    const Settings& settings_;
    console::Screen& screen_;
    dialogue::Dialogue dialogue_;
    std::string_view answers_file_;  // empty when the run has none
    bool resuming_ = false;
    std::optional<TextFile> directions_file_;
    std::optional<TextFile> test_file_;
    std::optional<console::Enlisted> handed_over_;
    std::string output_notes_;  // the outputs' lines: the seed drawn for the versions
    std::string export_notes_;  // the exports' lines about items left out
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
    return console::end_normally(console, notes, program.closing_status());
}

}  // namespace control
