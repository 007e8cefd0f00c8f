// Matching sections: numbered statements on the left, lettered answers on the right, the two
// columns closing independently of each other.
#include <string>
#include <string_view>

#include "sections/file_lines.hpp"
#include "sections/sections.hpp"

namespace sections {
namespace {

using dialogue::Count;

const std::string kBetweenColumns(36, ' ');  // after the statement, before the answer's label
const std::string kAnswerOnlyIndent(52, ' ');

// The label of an answer by its number within the matching section.
std::string_view answer_label(Count number) {
    static constexpr std::string_view kLabels[] = {"A",  "B",  "C",  "D",  "E",  "F", "G",
                                                   "AB", "AC", "AD", "AE", "AF", "AG"};
    return number >= 1 && number <= 13 ? kLabels[number - 1] : "OTHER";
}

void write_statement(TextFile& test_file, const dialogue::ItemNumber& number, std::string_view statement) {
    write_item_number(test_file, number);
    test_file.write(statement);
}

void write_answer(TextFile& test_file, const dialogue::ItemNumber& number, std::string_view answer) {
    test_file.write(answer_label(number.value()));
    test_file.write(". ");
    test_file.write_line(answer);
}

// The head of one matching section in the test file; numbered when there are several.
void write_section_head(TextFile& test_file, std::string_view directions, Count sections, Count section) {
    test_file.write_line("  ");
    if (sections > 1) {
        test_file.write("Section ");
        test_file.write(section);
        test_file.write_line(":");
    }
    test_file.write_line(directions);
    test_file.write_line(kSpacerLine);
    test_file.write_line(kSpacerLine);
}

// One matching section, from its head to its last list line.
void write_section(Dialogue& dialogue, TextFile& test_file, std::string_view directions, Count sections,
                   Count section) {
    write_section_head(test_file, directions, sections, section);

    dialogue.say_line();
    if (sections > 1) {
        dialogue.clear_screen();
        dialogue.say("Now you will be putting in the data for matching section number ");
        dialogue.say(section);
        dialogue.say_line(".");
    }
    dialogue::ItemNumber statements;
    dialogue::ItemNumber answers;
    text::Text statement = dialogue.ask_item(++statements, " statement?");
    text::Text answer = dialogue.ask_item(++answers, " answer?");
    write_statement(test_file, statements, statement);
    test_file.write(kBetweenColumns);
    write_answer(test_file, answers, answer);

    bool more_statements = true;
    bool more_answers = true;
    while (more_statements || more_answers) {
        dialogue.say_line();
        const bool statement_read = more_statements;
        const bool answer_read = more_answers;
        if (statement_read) {
            statement = dialogue.ask_item(++statements, " statement?");
        }
        if (answer_read) {
            answer = dialogue.ask_item(++answers, " answer?");
        }
        if (more_statements)
            more_statements =
                dialogue.ask_yes_no_repeating_question("Would you like another statement?", "Yes or No?  > ");
        if (more_answers)
            more_answers =
                dialogue.ask_yes_no_repeating_question("Would you like another possible answer", "Yes or No?   > ");

        if (statement_read && answer_read) {
            write_statement(test_file, statements, statement);
            test_file.write(kBetweenColumns);
            write_answer(test_file, answers, answer);
        } else if (statement_read) {
            write_statement(test_file, statements, statement);
            test_file.write_line("     ");
        } else {
            test_file.write(kAnswerOnlyIndent);
            write_answer(test_file, answers, answer);
        }
    }
}

}  // namespace

void write_matching(Dialogue& dialogue, std::string_view directions, TextFile& test_file) {
    dialogue.say_line("How many of these matching sections would you like?");
    const std::int16_t sections = dialogue.ask_number();
    for (Count section = 1; section <= sections; ++section)
        write_section(dialogue, test_file, directions, sections, section);
}

}  // namespace sections
