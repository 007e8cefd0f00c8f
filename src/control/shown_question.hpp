#pragma once
// What the screen asked for one answer line, read from what it showed since the answer before
// (--explain): the rows after the last prompt shown before, blank rows left out, the marker taken
// off the prompt row the line answers ("Title of course   > " gives "Title of course"), joined by
// " / ". "\nWhat is the 2nd statement?\n > " gives "What is the 2nd statement?".
#include <string>
#include <string_view>

namespace control {

struct ShownQuestion {
    std::string text;
    // A prompt was shown before the last one: what stands before it asked again for the
    // answer before (a line that held an item refused and then a number).
    bool after_a_prompt = false;
};

ShownQuestion question_shown(std::string_view shown);

}  // namespace control
