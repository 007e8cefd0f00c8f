#include "exchange/bank_answers.hpp"

#include <string_view>

#include "exchange/html_plain.hpp"
#include "text/text.hpp"

namespace exchange {
namespace {

class Answers {
public:
    std::vector<std::string> take() { return std::move(lines_); }

    void line(std::string_view text) { lines_.emplace_back(text); }
    void yes_no(bool yes) { line(yes ? "y" : "n"); }
    void number(std::size_t n) { line(std::to_string(n)); }

    void header(const std::optional<paper::Header>& header) {
        yes_no(header.has_value());
        if (!header) return;
        line(header->course);
        line(header->topic);
        line(header->date);
    }

    // Statements asked one after another, each followed by the continuation question.
    template <class Item>
    void listed(const std::optional<paper::Section<Item>>& section, std::string Item::*text) {
        yes_no(has_items(section));
        if (!has_items(section)) return;
        for (std::size_t i = 0; i < section->items.size(); ++i) {
            line(section->items[i].*text);
            yes_no(i + 1 < section->items.size());
        }
    }

    void multiple_choice(const std::optional<paper::Section<paper::MultipleChoiceQuestion>>& section) {
        yes_no(has_items(section));
        if (!has_items(section)) return;
        for (std::size_t i = 0; i < section->items.size(); ++i) {
            const paper::MultipleChoiceQuestion& question = section->items[i];
            line(question.question);
            number(question.answers.size());
            for (const std::string& answer : question.answers) line(answer);
            yes_no(i + 1 < section->items.size());
        }
    }

    // Each section's first statement and answer, then both columns together until each has
    // no more: the continuation question of a column is asked until it says no.
    void matching(const std::optional<paper::Section<paper::MatchingSection>>& matching) {
        yes_no(has_items(matching));
        if (!has_items(matching)) return;
        number(matching->items.size());
        for (const paper::MatchingSection& section : matching->items) {
            const std::size_t statements = section.statements.size();
            const std::size_t answers = section.answers.size();
            line(section.statements[0]);
            line(section.answers[0]);
            for (std::size_t i = 1; i < statements || i < answers; ++i) {
                const bool statement = i < statements;
                const bool answer = i < answers;
                if (statement) line(section.statements[i]);
                if (answer) line(section.answers[i]);
                if (statement) yes_no(i + 1 < statements);
                if (answer) yes_no(i + 1 < answers);
            }
        }
    }

    void essay(const std::optional<paper::Section<paper::EssayQuestion>>& section) {
        yes_no(has_items(section));
        if (!has_items(section)) return;
        number(section->items.size());
        for (const paper::EssayQuestion& question : section->items) {
            std::string_view rest = question.question;
            const std::string_view first = cut_to(rest, text::kTypedMax);
            line(first);
            rest.remove_prefix(first.size());
            while (!rest.empty()) {
                std::string_view addition = cut_to(rest, text::kTypedMax);
                if (addition.empty()) addition = rest.substr(0, 1);  // no character fits: a byte
                yes_no(true);
                line(addition);
                rest.remove_prefix(addition.size());
            }
            yes_no(false);
            number(static_cast<std::size_t>(question.lines > 0 ? question.lines : 0));
        }
    }

    void key(const paper::Paper& paper) {
        if (has_items(paper.true_false)) {
            points(*paper.true_false);
            for (const auto& item : paper.true_false->items) line(!item.key ? "" : *item.key ? "T" : "F");
        }
        if (has_items(paper.multiple_choice)) {
            points(*paper.multiple_choice);
            for (const auto& item : paper.multiple_choice->items)
                if (!item.answers.empty()) line(item.key ? std::to_string(*item.key + 1) : std::string());
        }
        if (has_items(paper.matching)) {
            points(*paper.matching);
            for (const auto& section : paper.matching->items)
                for (std::size_t i = 0; i < section.statements.size(); ++i) {
                    const bool keyed = i < section.keys.size() && section.keys[i];
                    line(keyed ? std::to_string(*section.keys[i] + 1) : std::string());
                }
        }
        texts(paper.completion);
        texts(paper.short_answer);
        texts(paper.essay);
    }

private:
    template <class Item>
    static bool has_items(const std::optional<paper::Section<Item>>& section) {
        return section && !section->items.empty();
    }

    template <class Item>
    void points(const paper::Section<Item>& section) {
        number(static_cast<std::size_t>(section.points > 0 ? section.points : 0));
    }

    template <class Item>
    void texts(const std::optional<paper::Section<Item>>& section) {
        if (!has_items(section)) return;
        points(*section);
        for (const Item& item : section->items) line(item.key.value_or(std::string()));
    }

    std::vector<std::string> lines_;
};

}  // namespace

std::vector<std::string> dialogue_answers(const paper::Paper& paper, bool with_key) {
    Answers answers;
    answers.header(paper.header);
    answers.yes_no(true);  // the general directions
    answers.listed(paper.true_false, &paper::TrueFalseStatement::statement);
    answers.multiple_choice(paper.multiple_choice);
    answers.matching(paper.matching);
    answers.listed(paper.completion, &paper::CompletionStatement::statement);
    answers.listed(paper.short_answer, &paper::ShortAnswerQuestion::question);
    answers.essay(paper.essay);
    if (with_key) answers.key(paper);
    return answers.take();
}

}  // namespace exchange
