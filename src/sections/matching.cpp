// Matching sections: numbered statements on the left, lettered answers on the right, the two
// columns closing independently of each other.
#include <string>
#include <string_view>

#include "console/screen.hpp"
#include "control/prompts.hpp"
#include "sections/sections.hpp"
#include "sections/test_file_lines.hpp"

namespace sections {
namespace {

const std::string BETWEEN_COLUMNS(36, ' ');  // after the statement, before the answer's label
const std::string ANSWER_ONLY_INDENT(52, ' ');

// The label of an answer by its number within the matching section.
std::string_view answer_label(prompts::Count LOOP) {
    static constexpr std::string_view LABELS[] = {"A",  "B",  "C",  "D",  "E",  "F", "G",
                                                  "AB", "AC", "AD", "AE", "AF", "AG"};
    return LOOP >= 1 && LOOP <= 13 ? LABELS[LOOP - 1] : "OTHER";
}

void write_statement(TextFile& FILE_NAME, prompts::Count LOOPY, std::string_view statement) {
    write_item_number(FILE_NAME, LOOPY);
    FILE_NAME.write(statement);
}

void write_answer(TextFile& FILE_NAME, std::string_view LETTER_V, std::string_view answer) {
    FILE_NAME.write(LETTER_V);
    FILE_NAME.write(". ");
    FILE_NAME.write_line(answer);
}

// One matching section, from its head to its last list line.
void matching_section(TextFile& FILE_NAME, std::string_view AN_1, std::int16_t SECTION_NUM, prompts::Count PASS_3) {
    prompts::Count LOOPY = 0;
    prompts::Count LOOP = 0;
    FILE_NAME.write_line("  ");
    if (SECTION_NUM > 1) {
        FILE_NAME.write("Section ");
        FILE_NAME.write(PASS_3);
        FILE_NAME.write_line(":");
    }
    FILE_NAME.write_line(AN_1);
    FILE_NAME.write_line(SPACER_LINE);
    FILE_NAME.write_line(SPACER_LINE);

    console::write_line();
    LOOPY = 1;
    if (SECTION_NUM > 1) {
        console::clear_screen();
        console::write("Now you will be putting in the data for matching section number ");
        console::write(PASS_3);
        console::write_line(".");
    }
    prompts::ask_for_item(1, " statement?");
    console::Text STATEMENT_INPUT = prompts::ask_text(prompts::MARKER);
    LOOP = 1;
    prompts::ask_for_item(1, " answer?");
    console::Text ANSWER_INPUT = prompts::ask_text(prompts::MARKER);
    write_statement(FILE_NAME, 1, STATEMENT_INPUT);
    FILE_NAME.write(BETWEEN_COLUMNS);
    write_answer(FILE_NAME, "A", ANSWER_INPUT);

    char CHECK_1 = 'y';
    char CHECK_2 = 'y';
    while (prompts::is_yes(CHECK_1) || prompts::is_yes(CHECK_2)) {
        console::write_line();
        bool PASS_1 = false;
        bool PASS_2 = false;
        if (prompts::is_yes(CHECK_1)) {
            prompts::ask_for_item(++LOOPY, " statement?");
            STATEMENT_INPUT = prompts::ask_text(prompts::MARKER);
            PASS_1 = true;
        }
        if (prompts::is_yes(CHECK_2)) {
            prompts::ask_for_item(++LOOP, " answer?");
            ANSWER_INPUT = prompts::ask_text(prompts::MARKER);
            PASS_2 = true;
        }
        if (prompts::is_yes(CHECK_1))
            CHECK_1 = prompts::ask_yes_no("Would you like another statement?", "Yes or No?  > ");
        if (prompts::is_yes(CHECK_2))
            CHECK_2 = prompts::ask_yes_no("Would you like another possible answer", "Yes or No?   > ");

        const std::string_view LETTER_V = answer_label(LOOP);
        if (PASS_1 && PASS_2) {
            write_statement(FILE_NAME, LOOPY, STATEMENT_INPUT);
            FILE_NAME.write(BETWEEN_COLUMNS);
            write_answer(FILE_NAME, LETTER_V, ANSWER_INPUT);
        } else if (PASS_1) {
            write_statement(FILE_NAME, LOOPY, STATEMENT_INPUT);
            FILE_NAME.write_line("     ");
        } else {
            FILE_NAME.write(ANSWER_ONLY_INDENT);
            write_answer(FILE_NAME, LETTER_V, ANSWER_INPUT);
        }
    }
}

}  // namespace

void MATCHING(TextFile& CHEKFILE, TextFile& FILE_NAME) {
    const console::Text AN_1 = CHEKFILE.read_line();
    console::write_line("How many of these matching sections would you like?");
    const std::int16_t SECTION_NUM = prompts::ask_number();
    for (prompts::Count PASS_3 = 1; PASS_3 <= SECTION_NUM; ++PASS_3) matching_section(FILE_NAME, AN_1, SECTION_NUM, PASS_3);
}

}  // namespace sections
