// The question read from what the screen showed before an answer line (--explain): the rows
// after the last prompt before the line's own, blank ones left out, the marker taken off.
#include "control/shown_question.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ShownQuestion, TakesTheRowsAfterTheLastPromptBefore) {
    struct Case {
        std::string shown;
        std::string text;
        bool after_a_prompt;
    };
    const std::vector<Case> cases = {
        {"\nWhat is the 2nd statement?\n > ", "What is the 2nd statement?", false},
        {"Please insert the following\nTitle of course   > ", "Please insert the following / Title of course", false},
        {"Would you like another statement?\nYes or No?  > ", "Would you like another statement? / Yes or No?", false},
        {" > ", "", false},
        {"", "", false},
        // A number refused in a line that then gave one: the refusal and its prompt belong to
        // the line before.
        {"That answer is an invalid answer, try a number.\n > \n\nPlease enter the answers.\nWhat is the 1st "
         "answer?\n > ",
         "Please enter the answers. / What is the 1st answer?", true},
        // A row that holds a '>' of its own is no prompt.
        {"\n1. 3>2\nIs it true or false? (T or F)\n > ", "1. 3>2 / Is it true or false? (T or F)", false},
    };
    for (const Case& c : cases) {
        const control::ShownQuestion question = control::question_shown(c.shown);
        EXPECT_EQ(question.text, c.text) << c.shown;
        EXPECT_EQ(question.after_a_prompt, c.after_a_prompt) << c.shown;
    }
}

}  // namespace
