// The answer key: under a title, each kind of section that has items, each item by its number
// with its right answer, and the points when the key part gave any.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "layouts/item_layout.hpp"
#include "layouts/labels.hpp"
#include "layouts/render.hpp"
#include "layouts/string_sink.hpp"

namespace layouts {
namespace {

constexpr std::string_view kNoKey = "(no key)";

std::string points_text(std::int64_t points) { return std::to_string(points) + (points == 1 ? " point" : " points"); }

// Writes the parts of the key and adds up the points they give.
class KeyWriter {
public:
    void title(const paper::Paper& paper) {
        if (paper.header) write_header(sink_, paper.header->course, paper.header->topic, paper.header->date);
        if (paper.version)
            sink_.write_line("ANSWER KEY, Version ", std::string_view(&*paper.version, 1));
        else
            sink_.write_line("ANSWER KEY");
        if (paper.seed) sink_.write_line("Seed: ", std::to_string(*paper.seed));
    }

    // A kind's name, with its points when it has any: "TRUE/FALSE: 2 points each, 6 points".
    void kind(std::string_view name, paper::Points points, std::size_t items) {
        sink_.write_line(kSpacerLine);
        if (points > 0) {
            const std::int64_t sum = std::int64_t{points} * static_cast<std::int64_t>(items);
            total_ += sum;
            sink_.write_line(name, ": ", points_text(points), " each, ", points_text(sum));
        } else {
            sink_.write_line(name);
        }
        sink_.write_line(kSpacerLine);
    }

    // "Section 2:" for one of several matching sections, with its points when it has any.
    void matching_section(std::size_t number, paper::Points points, std::size_t statements) {
        if (points > 0)
            sink_.write_line("Section ", Decimal(static_cast<std::int64_t>(number)), ": ",
                             points_text(std::int64_t{points} * static_cast<std::int64_t>(statements)));
        else
            sink_.write_line("Section ", Decimal(static_cast<std::int64_t>(number)), ":");
    }

    // One item: "3. " (unless it goes unnumbered), its key, its points when it has any.
    void item(std::optional<std::size_t> number, std::string_view label, std::string_view key, paper::Points points) {
        if (number) sink_.write(Decimal(static_cast<std::int64_t>(*number)), ". ");
        if (!label.empty()) sink_.write(label, ". ");
        sink_.write(key);
        if (points > 0) sink_.write(" (", points_text(points), ")");
        sink_.write_line();
    }

    void end(bool has_items) {
        if (!has_items) {
            sink_.write_line(kSpacerLine);
            sink_.write_line("This test has no items.");
        } else if (total_ > 0) {
            sink_.write_line(kSpacerLine);
            sink_.write_line("TOTAL: ", points_text(total_));
        }
    }

    std::string take() { return sink_.take(); }

private:
    StringSink sink_;
    std::int64_t total_ = 0;
};

template <class Item>
bool has_items(const std::optional<paper::Section<Item>>& section) {
    return section && !section->items.empty();
}

// A kind whose key is a text: completion, short answer, essay.
template <class Item>
void text_keys(KeyWriter& key, std::string_view name, const paper::Section<Item>& section, bool numbered) {
    key.kind(name, section.points, section.items.size());
    for (std::size_t i = 0; i < section.items.size(); ++i) {
        const std::optional<std::string>& text = section.items[i].key;
        key.item(numbered ? std::optional<std::size_t>(i + 1) : std::nullopt, {}, text ? *text : kNoKey,
                 section.points);
    }
}

void true_false_keys(KeyWriter& key, const paper::Section<paper::TrueFalseStatement>& section) {
    key.kind("TRUE/FALSE", section.points, section.items.size());
    for (std::size_t i = 0; i < section.items.size(); ++i) {
        const std::optional<bool>& truth = section.items[i].key;
        key.item(i + 1, {}, !truth ? kNoKey : *truth ? "True" : "False", section.points);
    }
}

void multiple_choice_keys(KeyWriter& key, const paper::Section<paper::MultipleChoiceQuestion>& section) {
    key.kind("MULTIPLE CHOICE", section.points, section.items.size());
    for (std::size_t i = 0; i < section.items.size(); ++i) {
        const paper::MultipleChoiceQuestion& question = section.items[i];
        if (question.answers.empty())
            key.item(i + 1, {}, "(no possible answers)", section.points);
        else if (question.key && *question.key < question.answers.size())
            key.item(i + 1, choice_label(*question.key + 1), question.answers[*question.key], section.points);
        else
            key.item(i + 1, {}, kNoKey, section.points);
    }
}

void matching_keys(KeyWriter& key, const paper::Section<paper::MatchingSection>& matching) {
    std::size_t statements = 0;
    for (const paper::MatchingSection& section : matching.items) statements += section.statements.size();
    key.kind("MATCHING", matching.points, statements);
    const bool numbered = matching.items.size() > 1;
    for (std::size_t k = 0; k < matching.items.size(); ++k) {
        const paper::MatchingSection& section = matching.items[k];
        if (numbered) key.matching_section(k + 1, matching.points, section.statements.size());
        for (std::size_t i = 0; i < section.statements.size(); ++i) {
            const std::optional<std::size_t> answer = i < section.keys.size() ? section.keys[i] : std::nullopt;
            if (answer && *answer < section.answers.size())
                key.item(i + 1, matching_label(*answer + 1), section.answers[*answer], matching.points);
            else
                key.item(i + 1, {}, kNoKey, matching.points);
        }
    }
}

}  // namespace

std::string render_key(const paper::Paper& paper) {
    KeyWriter key;
    key.title(paper);
    if (has_items(paper.true_false)) true_false_keys(key, *paper.true_false);
    if (has_items(paper.multiple_choice)) multiple_choice_keys(key, *paper.multiple_choice);
    if (has_items(paper.matching)) matching_keys(key, *paper.matching);
    if (has_items(paper.completion)) text_keys(key, "COMPLETION", *paper.completion, true);
    if (has_items(paper.short_answer)) text_keys(key, "SHORT ANSWER", *paper.short_answer, true);
    if (has_items(paper.essay)) text_keys(key, "ESSAY", *paper.essay, paper.essay->items.size() > 1);
    key.end(paper::has_items(paper));
    return key.take();
}

}  // namespace layouts
