// The test's document: the print view's page, paragraph by paragraph.
#include <algorithm>
#include <string_view>

#include "layouts/document_styles.hpp"
#include "layouts/html_text.hpp"
#include "layouts/labels.hpp"
#include "layouts/points.hpp"
#include "layouts/word_documents.hpp"
#include "paper/kinds.hpp"

namespace layouts {
namespace {

using document::Field;
using document::Paragraph;
using document::Run;

Run plain(std::string text) { return {std::move(text), "", Field::none}; }
Run user(std::string_view bytes) { return {document::clean_text(bytes), "", Field::none}; }
Run blank_tab() { return {"\t", style::kBlank, Field::none}; }
std::string number_text(std::size_t number) { return std::to_string(number) + "."; }

class TestDocument {
public:
    TestDocument(const paper::Paper& paper, const PageOptions& options)
        : paper_(paper), options_(options), doc_(document_frame(paper, options, "")) {}

    document::Document build() {
        name_line();
        if (paper_.general_directions) add(text_paragraph(style::kGeneral, *paper_.general_directions));
        paper::for_each_section(paper_, *this);
        return std::move(doc_);
    }

    void operator()(const paper::Section<paper::TrueFalseStatement>& section) {
        if (!open_section(section)) return;
        std::size_t number = 0;
        for (const paper::TrueFalseStatement& statement : section.items)
            add(item(true, ++number, statement.statement, false));
    }

    void operator()(const paper::Section<paper::MultipleChoiceQuestion>& section) {
        if (!open_section(section)) return;
        std::size_t number = 0;
        for (const paper::MultipleChoiceQuestion& question : section.items) {
            add(item(true, ++number, question.question, !question.answers.empty()));
            choices(question.answers);
        }
    }

    void operator()(const paper::Section<paper::MatchingSection>& matching) {
        const bool numbered = paper::numbered(matching);
        for (std::size_t part = 0; part < matching.items.size(); ++part) matching_section(matching, part, numbered);
    }

    void operator()(const paper::Section<paper::CompletionStatement>& section) {
        if (!open_section(section)) return;
        std::size_t number = 0;
        for (const paper::CompletionStatement& statement : section.items) {
            Paragraph paragraph = item(false, ++number, statement.statement, false);
            paragraph.runs.push_back(plain(" "));
            paragraph.runs.push_back(plain(fill_blank(options_)));
            paragraph.runs.push_back(plain("."));
            add(std::move(paragraph));
        }
    }

    void operator()(const paper::Section<paper::ShortAnswerQuestion>& section) {
        if (!open_section(section)) return;
        std::size_t number = 0;
        for (const paper::ShortAnswerQuestion& question : section.items) {
            add(item(false, ++number, question.question, true));
            add(Paragraph{style::kAnswerSpace, {}, false});
        }
    }

    void operator()(const paper::Section<paper::EssayQuestion>& section) {
        if (!open_section(section)) return;
        // The questions are numbered only when there are two or more, as in the test file.
        const bool numbered = paper::numbered(section);
        std::size_t number = 0;
        for (const paper::EssayQuestion& question : section.items) {
            ++number;
            add(item(false, numbered ? number : 0, question.question, question.lines > 0));
            for (int line = 0; line < question.lines; ++line)
                add(Paragraph{style::kRule, {blank_tab()}, line + 1 < question.lines});
        }
    }

private:
    void add(Paragraph paragraph) { doc_.body.emplace_back(std::move(paragraph)); }

    void name_line() {
        Paragraph line{style::kNameLine, {plain("Name: "), blank_tab()}, false};
        if (const PointsSum total = total_points(paper_); total > 0) {
            line.runs.push_back(plain("\tScore: "));
            line.runs.push_back(blank_tab());
            line.runs.push_back({"/ " + std::to_string(total), style::kBlank, Field::none});
        } else {
            line.runs.push_back(blank_tab());
            line.runs.push_back(blank_tab());
        }
        add(std::move(line));
    }

    // The directions, and their points at the right: on the directions' last line when there
    // is room, else whole on a line of their own.
    void directions(std::string_view text, const std::string& points) {
        Paragraph paragraph = text_paragraph(style::kDirections, text);
        if (!points.empty()) {
            paragraph.runs.push_back(plain("\t"));
            paragraph.runs.push_back(points_run(points));
        }
        add(std::move(paragraph));
    }

    template <typename Item>
    bool open_section(const paper::Section<Item>& section) {
        if (section.items.empty()) return false;
        directions(section.directions, each_and_sum_words(section.points, scored_count(section)));
        return true;
    }

    // An item's first paragraph: its blank when it has one (beside its number, or in large
    // print above it), its number and its text.
    Paragraph item(bool blank, std::size_t number, std::string_view text, bool more_follows) {
        Paragraph paragraph{blank ? style::kItemWithBlank : style::kItem, {}, more_follows};
        if (blank && options_.large_print) {
            add(Paragraph{style::kAnswerBlank, {blank_tab()}, false});
            paragraph.style = style::kItemUnderBlank;
        } else if (blank) {
            paragraph.runs.push_back(blank_tab());
        }
        std::string tab_and_number = "\t";
        if (number > 0) tab_and_number += number_text(number);
        paragraph.runs.push_back(plain(std::move(tab_and_number)));
        paragraph.runs.push_back(plain("\t"));
        paragraph.runs.push_back(user(text));
        return paragraph;
    }

    // Short answers three to a line, longer ones two or one, as the print view sets them.
    int choice_columns(const std::vector<std::string>& answers) const {
        std::size_t longest = 0;
        for (const std::string& answer : answers) longest = std::max(longest, text_width(answer));
        const std::size_t three = options_.large_print ? 9 : 16;
        const std::size_t two = options_.large_print ? 20 : 32;
        return longest <= three ? 3 : longest <= two ? 2 : 1;
    }

    void choices(const std::vector<std::string>& answers) {
        const int columns = choice_columns(answers);
        const char* row_style = columns == 3   ? style::kAnswersThree
                                : columns == 2 ? style::kAnswersTwo
                                               : style::kAnswer;
        const auto per_row = static_cast<std::size_t>(columns);
        for (std::size_t first = 0; first < answers.size(); first += per_row) {
            const std::size_t end = std::min(answers.size(), first + per_row);
            Paragraph row{row_style, {}, end < answers.size()};
            for (std::size_t i = first; i < end; ++i) {
                if (i > first) row.runs.push_back(plain("\t"));
                row.runs.push_back(plain(std::string(choice_label(i + 1)) + ".\t"));
                row.runs.push_back(user(answers[i]));
            }
            add(std::move(row));
        }
    }

    // One matching section: a table of the statements and the answers, row by row as typed,
    // kept on one page when it fits one.
    void matching_section(const paper::Section<paper::MatchingSection>& matching, std::size_t part, bool numbered) {
        const paper::MatchingSection& section = matching.items[part];
        if (numbered) add(Paragraph{style::kPart, {plain("Section " + std::to_string(part + 1) + ":")}, false});
        directions(matching.directions, each_and_sum_words(matching.points, section.statements.size()));
        document::Table table;
        table.name = "Matching " + std::to_string(part + 1);
        table.columns = matching_columns(doc_, options_);
        table.keep_together = true;
        const std::size_t rows = std::max(section.statements.size(), section.answers.size());
        for (std::size_t row = 0; row < rows; ++row) {
            std::vector<document::Table::Cell> cells(2);
            if (row < section.statements.size()) {
                Paragraph statement{style::kMatchingStatement, {blank_tab()}, false};
                statement.runs.push_back(plain("\t" + number_text(row + 1) + "\t"));
                statement.runs.push_back(user(section.statements[row]));
                cells[0].push_back(std::move(statement));
            } else {
                cells[0].push_back(Paragraph{style::kMatchingStatement, {}, false});
            }
            Paragraph answer{style::kMatchingAnswer, {}, false};
            if (row < section.answers.size()) {
                answer.runs.push_back(plain(std::string(matching_label(row + 1)) + ".\t"));
                answer.runs.push_back(user(section.answers[row]));
            }
            cells[1].push_back(std::move(answer));
            table.rows.push_back(std::move(cells));
        }
        doc_.body.emplace_back(std::move(table));
    }

    const paper::Paper& paper_;
    const PageOptions& options_;
    document::Document doc_;
};

}  // namespace

document::Document test_document(const paper::Paper& paper, const PageOptions& options) {
    return TestDocument(paper, options).build();
}

}  // namespace layouts
