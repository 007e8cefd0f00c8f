#include "control/file_choice.hpp"

#include <optional>
#include <string>

#include "control/file_name.hpp"
#include "text/safe_text.hpp"

namespace control {
namespace {

using console::Recording;

void ask_for_name(dialogue::Dialogue& dialogue) {
    dialogue.say_line("What would you like to name the file where your test will be saved?");
    dialogue.say_line("(For ease, you may want to save it in the format name.txt or name.doc)");
}

// The name as typed. A name that may not be used is asked for again.
text::Text ask_name(dialogue::Dialogue& dialogue, const TestFileRules& rules) {
    for (;;) {
        ask_for_name(dialogue);
        text::Text name = dialogue.ask_text(dialogue::kMarker, Recording::off);
        // A taken name is confirmed from where this one came: a yes from a file or a pipe
        // keeps the file as NAME~.
        const TestFileBackup backup =
            dialogue.answered_unattended() && file_exists(name) ? TestFileBackup::kept : TestFileBackup::none;
        const std::optional<NameRefusal> refusal = refusal_of(name, rules.settings, backup);
        if (!refusal) return name;
        dialogue.report_refusal(name, refusal->why);
        if (refusal->file.empty())
            dialogue.say_line(refusal->screen_line);
        else
            dialogue.say_user_line(refusal->screen_line, refusal->file);
    }
}

struct ChosenName {
    text::Text name;
    // The file of that name is to be replaced on a yes that nobody typed: kept as a backup.
    bool keep_backup = false;
};

// A name the user wants: a free one, or a taken one whose file may be replaced.
ChosenName choose_name(dialogue::Dialogue& dialogue, const TestFileRules& rules) {
    text::Text name = ask_name(dialogue, rules);
    while (file_exists(name)) {
        dialogue.say_line("The file that you specified already exists, do you want to overwrite?");
        // Only a regular file holds a test to lose; a folder, say, fails to be created anyway.
        const std::string at_stake = console::is_regular_file(name) ? "replace '" + text::safe_text(name) + "'" : "";
        const dialogue::Confirmation replace =
            dialogue.confirm("Are you sure you want to overwrite? Yes or No  > ", at_stake, Recording::off);
        if (replace != dialogue::Confirmation::declined) return {name, replace == dialogue::Confirmation::unattended};
        dialogue.say_line();
        name = ask_name(dialogue, rules);
    }
    return {name};
}

}  // namespace

bool file_exists(std::string_view name) { return console::readable_or_why(name) == 0; }

console::TextFile choose_test_file(dialogue::Dialogue& dialogue, const TestFileRules& rules) {
    if (rules.resuming) {
        ask_for_name(dialogue);
        console::TextFile test_file(dialogue.ask_text(dialogue::kMarker, Recording::off));
        test_file.create();
        return test_file;
    }
    const ChosenName chosen = choose_name(dialogue, rules);
    console::TextFile test_file(chosen.name);
    if (chosen.keep_backup)
        test_file.create_keeping_backup();
    else
        test_file.create();
    dialogue.record(test_file.name());
    return test_file;
}

}  // namespace control
