// Multiple-choice questions, numbered, each with its lettered possible answers three to a row.
#include <string_view>

#include "console/keyboard.hpp"
#include "console/screen.hpp"
#include "control/prompts.hpp"
#include "sections/sections.hpp"
#include "sections/test_file_lines.hpp"

namespace sections {
namespace {

// The label of a possible answer by its number within the question.
std::string_view answer_label(int X) {
    static constexpr std::string_view LABELS[] = {"A", "B", "C", "D", "E", "AB", "AC", "AD", "AE", "AF"};
    return X >= 1 && X <= 10 ? LABELS[X - 1] : "other";
}

// The possible answers, each as label, ". ", a five-character field and three spaces; a full
// row of three closes with four more spaces.
void write_answers(TextFile& FILE_NAME, int ANSWER_1) {
    for (int X = 1; X <= ANSWER_1; ++X) {
        prompts::ask_for_item(X, " answer?");
        const console::Text ANSWER_IN = prompts::ask_text(prompts::MARKER);
        const std::string_view LETTER_V = answer_label(X);
        FILE_NAME.write(LETTER_V);
        FILE_NAME.write(". ");
        FILE_NAME.write_padded(ANSWER_IN, 5);
        FILE_NAME.write("   ");
        if (X % 3 == 0) FILE_NAME.write_line("    ");
    }
}

}  // namespace

void MULTIPLE_CHOICE(TextFile& CHEKFILE, TextFile& FILE_NAME) {
    prompts::Count LOOP = 0;
    char KIND_OF_EN = 'y';
    copy_direction_line(CHEKFILE, FILE_NAME);

    do {
        ++LOOP;
        console::write_line();
        prompts::ask_for_item(LOOP, " question?");
        const console::Text QUESTION_INPUT = prompts::ask_text(prompts::MARKER);
        console::write_line();

        FILE_NAME.write_line("   ");  // the gap line
        write_item_number(FILE_NAME, LOOP);
        FILE_NAME.write_line(QUESTION_INPUT);
        FILE_NAME.write_line(SPACER_LINE);

        console::write_line("How many answers would you like for this question?");
        const std::int16_t ANSWER_1 = prompts::ask_number();
        console::write_line();
        console::write_line("Please enter the possible answers for the question that you have entered.");
        write_answers(FILE_NAME, ANSWER_1);

        // One space closes the last row (or stands as a spacer line) before every asking of
        // the continuation question, the repeated ones included.
        do {
            FILE_NAME.write_line(SPACER_LINE);
            console::write_line("Would you like another multiple choice question?");
            console::write(prompts::MARKER);
            KIND_OF_EN = console::read_char();
        } while (!prompts::is_yes(KIND_OF_EN) && !prompts::is_no(KIND_OF_EN));
    } while (prompts::is_yes(KIND_OF_EN));
}

}  // namespace sections
