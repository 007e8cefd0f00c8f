// Matching sections: numbered statements on the left, lettered answers on the right, the two
// columns closing independently of each other.
#include <string>
#include <string_view>
#include <vector>

#include "layouts/item_layout.hpp"
#include "paper/kinds.hpp"
#include "sections/paper_record.hpp"
#include "sections/sections.hpp"

namespace sections {
namespace {

using dialogue::Count;

// One matching section, from its head to its last list line.
void write_section(Dialogue& dialogue, TextFile& test_file, std::string_view directions, Count sections,
                   const dialogue::ItemNumber& section, paper::MatchingSection* kept) {
    const bool numbered = paper::numbered_when<paper::MatchingSection>(sections);
    layouts::write_matching_head(test_file, directions, numbered, section.digits());

    dialogue.say_line();
    if (numbered) {
        dialogue.clear_screen();
        dialogue.say("Now you will be putting in the data for matching section number ");
        dialogue.say(section.value());
        dialogue.say_line(".");
    }
    using Column = std::vector<std::string> paper::MatchingSection::*;
    const auto keep = [kept](Column column, std::string_view text) {
        if (kept != nullptr) [[unlikely]]
            keep_text(kept->*column, text);
    };
    constexpr Column kStatements = &paper::MatchingSection::statements;
    constexpr Column kAnswers = &paper::MatchingSection::answers;

    dialogue::ItemNumber statements;
    dialogue::ItemNumber answers;
    text::Text statement = dialogue.ask_item(++statements, " statement?");
    text::Text answer = dialogue.ask_item(++answers, " answer?");
    layouts::write_matching_pair(test_file, statements.digits(), statement, answers.value(), answer);
    keep(kStatements, statement);
    keep(kAnswers, answer);

    bool more_statements = true;
    bool more_answers = true;
    while (more_statements || more_answers) {
        dialogue.say_line();
        const bool statement_read = more_statements;
        const bool answer_read = more_answers;
        if (statement_read) {
            statement = dialogue.ask_item(++statements, " statement?");
            keep(kStatements, statement);
        }
        if (answer_read) {
            answer = dialogue.ask_item(++answers, " answer?");
            keep(kAnswers, answer);
        }
        if (more_statements)
            more_statements =
                dialogue.ask_yes_no_repeating_question("Would you like another statement?", "Yes or No?  > ");
        if (more_answers)
            more_answers =
                dialogue.ask_yes_no_repeating_question("Would you like another possible answer", "Yes or No?   > ");

        if (statement_read && answer_read)
            layouts::write_matching_pair(test_file, statements.digits(), statement, answers.value(), answer);
        else if (statement_read)
            layouts::write_matching_statement(test_file, statements.digits(), statement);
        else
            layouts::write_matching_answer_alone(test_file, answers.value(), answer);
    }
    if (kept != nullptr) kept->keys.resize(kept->statements.size());
}

}  // namespace

void write_matching(Dialogue& dialogue, std::string_view directions, TextFile& test_file, paper::Paper* paper) {
    dialogue.say_line("How many of these matching sections would you like?");
    const std::int16_t sections = dialogue.ask_number();
    auto* const matching = begin_section(paper, &paper::Paper::matching, directions);
    dialogue::ItemNumber section;
    // A count of 0 or less skips the loop, but begin_section has already run by then.
    while (section.value() < sections) {
        ++section;
        // The pointer is good only until the next emplace_back, which may move the items. It is
        // used within this one pass and fetched anew in the next.
        paper::MatchingSection* const kept = matching != nullptr ? &matching->items.emplace_back() : nullptr;
        write_section(dialogue, test_file, directions, sections, section, kept);
    }
}

}  // namespace sections
