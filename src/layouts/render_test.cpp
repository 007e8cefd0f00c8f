#include "layouts/render.hpp"

#include <algorithm>
#include <string_view>

#include "layouts/item_layout.hpp"
#include "layouts/string_sink.hpp"
#include "paper/kinds.hpp"

namespace layouts {
namespace {

// Vectors count from 0 and print from 1: index 0 gives "1". The digits live inside the returned
// object, so it can be passed straight into a call.
Decimal number_of(std::size_t index) { return Decimal(static_cast<std::int64_t>(index) + 1); }

// Writes the test file of a paper, a kind at a time, as the section writers write it.
class TestWriter {
public:
    explicit TestWriter(StringSink& sink) : sink_(sink) {}

    void operator()(const paper::Section<paper::TrueFalseStatement>& section) {
        write_direction_line(sink_, section.directions);
        for (std::size_t i = 0; i < section.items.size(); ++i)
            write_true_false_statement(sink_, number_of(i), section.items[i].statement);
    }

    void operator()(const paper::Section<paper::MultipleChoiceQuestion>& section) {
        write_direction_line(sink_, section.directions);
        for (std::size_t i = 0; i < section.items.size(); ++i) {
            const paper::MultipleChoiceQuestion& question = section.items[i];
            write_choice_question(sink_, number_of(i), question.question);
            for (std::size_t j = 0; j < question.answers.size(); ++j)
                write_possible_answer(sink_, static_cast<std::int64_t>(j) + 1, question.answers[j]);
            write_choice_question_end(sink_);
        }
    }

    void operator()(const paper::Section<paper::MatchingSection>& matching) {
        const bool numbered = paper::numbered(matching);
        for (std::size_t k = 0; k < matching.items.size(); ++k) {
            const paper::MatchingSection& section = matching.items[k];
            write_matching_head(sink_, matching.directions, numbered, number_of(k));
            const std::size_t rows = std::max(section.statements.size(), section.answers.size());
            for (std::size_t r = 0; r < rows; ++r) {
                const auto answer_number = static_cast<std::int64_t>(r) + 1;
                if (r < section.statements.size() && r < section.answers.size())
                    write_matching_pair(sink_, number_of(r), section.statements[r], answer_number, section.answers[r]);
                else if (r < section.statements.size())
                    write_matching_statement(sink_, number_of(r), section.statements[r]);
                else
                    write_matching_answer_alone(sink_, answer_number, section.answers[r]);
            }
        }
    }

    void operator()(const paper::Section<paper::CompletionStatement>& section) {
        write_spaced_direction_line(sink_, section.directions);
        for (std::size_t i = 0; i < section.items.size(); ++i)
            write_completion_statement(sink_, number_of(i), section.items[i].statement);
    }

    void operator()(const paper::Section<paper::ShortAnswerQuestion>& section) {
        write_spaced_direction_line(sink_, section.directions);
        for (std::size_t i = 0; i < section.items.size(); ++i)
            write_short_answer_question(sink_, number_of(i), section.items[i].question);
    }

    void operator()(const paper::Section<paper::EssayQuestion>& essay) {
        const bool numbered = paper::numbered(essay);
        for (std::size_t i = 0; i < essay.items.size(); ++i) {
            const paper::EssayQuestion& question = essay.items[i];
            begin_essay_question(sink_, numbered, number_of(i), essay.directions, question.question);
            end_essay_question(sink_);
            write_ruled_lines(sink_, question.lines);
        }
    }

private:
    StringSink& sink_;
};

}  // namespace

std::string render_test(const paper::Paper& paper) {
    StringSink sink;
    if (paper.version) sink.write_line("Version ", std::string_view(&*paper.version, 1));
    if (paper.header) write_header(sink, paper.header->course, paper.header->topic, paper.header->date);
    if (paper.general_directions) write_general_directions(sink, *paper.general_directions);
    paper::for_each_section(paper, TestWriter(sink));
    return sink.take();
}

}  // namespace layouts
