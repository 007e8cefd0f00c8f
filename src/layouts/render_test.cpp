#include "layouts/render.hpp"

#include <algorithm>
#include <string_view>

#include "layouts/item_layout.hpp"
#include "layouts/string_sink.hpp"

namespace layouts {
namespace {

Decimal number_of(std::size_t index) { return Decimal(static_cast<std::int64_t>(index) + 1); }

void render_multiple_choice(StringSink& sink, const paper::Section<paper::MultipleChoiceQuestion>& section) {
    write_direction_line(sink, section.directions);
    for (std::size_t i = 0; i < section.items.size(); ++i) {
        const paper::MultipleChoiceQuestion& question = section.items[i];
        write_choice_question(sink, number_of(i), question.question);
        for (std::size_t j = 0; j < question.answers.size(); ++j)
            write_possible_answer(sink, static_cast<std::int64_t>(j) + 1, question.answers[j]);
        write_choice_question_end(sink);
    }
}

void render_matching(StringSink& sink, const paper::Section<paper::MatchingSection>& matching) {
    const bool numbered = matching.items.size() > 1;
    for (std::size_t k = 0; k < matching.items.size(); ++k) {
        const paper::MatchingSection& section = matching.items[k];
        write_matching_head(sink, matching.directions, numbered, number_of(k));
        const std::size_t rows = std::max(section.statements.size(), section.answers.size());
        for (std::size_t r = 0; r < rows; ++r) {
            const auto answer_number = static_cast<std::int64_t>(r) + 1;
            if (r < section.statements.size() && r < section.answers.size())
                write_matching_pair(sink, number_of(r), section.statements[r], answer_number, section.answers[r]);
            else if (r < section.statements.size())
                write_matching_statement(sink, number_of(r), section.statements[r]);
            else
                write_matching_answer_alone(sink, answer_number, section.answers[r]);
        }
    }
}

void render_essay(StringSink& sink, const paper::Section<paper::EssayQuestion>& essay) {
    const bool numbered = essay.items.size() > 1;
    for (std::size_t i = 0; i < essay.items.size(); ++i) {
        const paper::EssayQuestion& question = essay.items[i];
        begin_essay_question(sink, numbered, number_of(i), essay.directions, question.question);
        end_essay_question(sink);
        write_ruled_lines(sink, question.lines);
    }
}

}  // namespace

std::string render_test(const paper::Paper& paper) {
    StringSink sink;
    if (paper.version) sink.write_line("Version ", std::string_view(&*paper.version, 1));
    if (paper.header) write_header(sink, paper.header->course, paper.header->topic, paper.header->date);
    if (paper.general_directions) write_general_directions(sink, *paper.general_directions);
    if (const auto& section = paper.true_false) {
        write_direction_line(sink, section->directions);
        for (std::size_t i = 0; i < section->items.size(); ++i)
            write_true_false_statement(sink, number_of(i), section->items[i].statement);
    }
    if (paper.multiple_choice) render_multiple_choice(sink, *paper.multiple_choice);
    if (paper.matching) render_matching(sink, *paper.matching);
    if (const auto& section = paper.completion) {
        write_spaced_direction_line(sink, section->directions);
        for (std::size_t i = 0; i < section->items.size(); ++i)
            write_completion_statement(sink, number_of(i), section->items[i].statement);
    }
    if (const auto& section = paper.short_answer) {
        write_spaced_direction_line(sink, section->directions);
        for (std::size_t i = 0; i < section->items.size(); ++i)
            write_short_answer_question(sink, number_of(i), section->items[i].question);
    }
    if (paper.essay) render_essay(sink, *paper.essay);
    return sink.take();
}

}  // namespace layouts
