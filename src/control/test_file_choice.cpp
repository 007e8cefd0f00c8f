#include "control/test_file_choice.hpp"

namespace control {
namespace {

// The name as typed. An empty name is asked for again: it names no file.
console::Text ask_name(dialogue::Dialogue& dialogue) {
    for (;;) {
        dialogue.say_line("What would you like to name the file where your test will be saved?");
        dialogue.say_line("(For ease, you may want to save it in the format name.txt or name.doc)");
        console::Text name = dialogue.ask_text(dialogue::kMarker);
        if (!name.empty()) return name;
        dialogue.say_line("The test file needs a name.");
    }
}

// A name the user wants: a free one, or a taken one whose file may be replaced.
console::Text choose_name(dialogue::Dialogue& dialogue) {
    console::Text name = ask_name(dialogue);
    while (file_exists(name)) {
        dialogue.say_line("The file that you specified already exists, do you want to overwrite?");
        if (dialogue.ask_yes_no("Are you sure you want to overwrite? Yes or No  > ")) break;
        dialogue.say_line();
        name = ask_name(dialogue);
    }
    return name;
}

}  // namespace

bool file_exists(std::string_view name) {
    console::TextFile file(name);
    if (file.try_open_for_reading() != 0) return false;
    file.close();
    return true;
}

console::TextFile choose_test_file(dialogue::Dialogue& dialogue) {
    console::TextFile test_file(choose_name(dialogue));
    test_file.create();
    return test_file;
}

}  // namespace control
