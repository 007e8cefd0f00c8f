// The answer key: under a title, each kind of section that has items, each item by its number
// with its right answer, and the points when the key part gave any.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "layouts/item_layout.hpp"
#include "layouts/labels.hpp"
#include "layouts/points.hpp"
#include "layouts/render.hpp"
#include "layouts/string_sink.hpp"
#include "paper/kinds.hpp"

namespace layouts {
namespace {

// Printed for an item without a key, and also for a key whose index lies outside the answers.
constexpr std::string_view kNoKey = "(no key)";

// A typed key as the key file shows it. One that reads like the mark of a missing key, "(no
// key)" with any quotes around it, gets one more pair of quotes, so that the bare mark always
// means a missing key and no two keys look alike.
std::string shown_text_key(std::string_view key) {
    const std::size_t left = key.find_first_not_of('"');
    const std::size_t right = key.find_last_not_of('"');
    const bool like_mark = left != std::string_view::npos && key.substr(left, right + 1 - left) == kNoKey;
    std::string shown(key);
    if (like_mark) {
        shown.insert(shown.begin(), '"');
        shown.push_back('"');
    }
    return shown;
}

Decimal decimal(std::size_t number) { return Decimal(static_cast<std::int64_t>(number)); }

// Writes the key of a paper, a kind at a time.
class KeyWriter {
public:
    explicit KeyWriter(const paper::Paper& paper) : paper_(paper) {}

    std::string render() {
        title();
        paper::for_each_section_with_items(paper_, *this);
        end();
        return sink_.take();
    }

    void operator()(const paper::Section<paper::TrueFalseStatement>& section) {
        kind(section);
        for (std::size_t i = 0; i < section.items.size(); ++i) {
            const std::optional<bool>& truth = section.items[i].key;
            item(i + 1, {}, !truth ? kNoKey : *truth ? "True" : "False", section.points);
        }
    }

    void operator()(const paper::Section<paper::MultipleChoiceQuestion>& section) {
        kind(section);
        for (std::size_t i = 0; i < section.items.size(); ++i) {
            const paper::MultipleChoiceQuestion& question = section.items[i];
            if (question.answers.empty())
                item(i + 1, {}, "(no possible answers)", section.points);
            else if (const auto right = question.right_answer())
                item(i + 1, choice_label(*right + 1), question.answers[*right], section.points);
            else
                item(i + 1, {}, kNoKey, section.points);
        }
    }

    void operator()(const paper::Section<paper::MatchingSection>& matching) {
        kind(matching);
        const bool numbered = paper::numbered(matching);
        for (std::size_t k = 0; k < matching.items.size(); ++k) {
            const paper::MatchingSection& section = matching.items[k];
            if (numbered) matching_section(k + 1, matching.points, section);
            for (std::size_t i = 0; i < section.statements.size(); ++i) {
                if (const auto answer = section.match(i))
                    item(i + 1, matching_label(*answer + 1), section.answers[*answer], matching.points);
                else
                    item(i + 1, {}, kNoKey, matching.points);
            }
        }
    }

    void operator()(const paper::Section<paper::CompletionStatement>& section) { text_keys(section); }
    void operator()(const paper::Section<paper::ShortAnswerQuestion>& section) { text_keys(section); }
    void operator()(const paper::Section<paper::EssayQuestion>& section) { text_keys(section); }

private:
    void title() {
        if (paper_.header) write_header(sink_, paper_.header->course, paper_.header->topic, paper_.header->date);
        if (paper_.version)
            sink_.write_line("ANSWER KEY, Version ", std::string_view(&*paper_.version, 1));
        else
            sink_.write_line("ANSWER KEY");
        if (paper_.seed) sink_.write_line("Seed: ", std::to_string(*paper_.seed));
    }

    // A kind's name, with its points when it has any: "TRUE/FALSE: 2 points each, 6 points".
    template <typename Item>
    void kind(const paper::Section<Item>& section) {
        sink_.write_line(kSpacerLine);
        const std::string_view name = paper::kind_of<Item>().heading;
        if (section.points > 0)
            sink_.write_line(name, ": ", each_and_sum_words(section.points, scored_count(section)));
        else
            sink_.write_line(name);
        sink_.write_line(kSpacerLine);
    }

    // "Section 2:" for one of several matching sections, with its points when it has any.
    void matching_section(std::size_t number, paper::Points points, const paper::MatchingSection& section) {
        if (points > 0)
            sink_.write_line("Section ", decimal(number), ": ", points_words(matching_section_points(points, section)));
        else
            sink_.write_line("Section ", decimal(number), ":");
    }

    // A kind whose key is a text: completion, short answer, essay.
    template <typename Item>
    void text_keys(const paper::Section<Item>& section) {
        kind(section);
        const bool numbered = paper::numbered(section);
        for (std::size_t i = 0; i < section.items.size(); ++i) {
            const std::optional<std::string>& text = section.items[i].key;
            item(numbered ? std::optional<std::size_t>(i + 1) : std::nullopt, {},
                 text ? shown_text_key(*text) : std::string(kNoKey), section.points);
        }
    }

    // One item: "3. " (unless it goes unnumbered), its key, its points when it has any.
    void item(std::optional<std::size_t> number, std::string_view label, std::string_view key, paper::Points points) {
        if (number) sink_.write(decimal(*number), ". ");
        if (!label.empty()) sink_.write(label, ". ");
        sink_.write(key);
        if (points > 0) sink_.write(" (", points_words(points), ")");
        sink_.write_line();
    }

    void end() {
        if (!paper::has_items(paper_)) {
            sink_.write_line(kSpacerLine);
            sink_.write_line("This test has no items.");
        } else if (const PointsSum total = total_points(paper_); total > 0) {
            sink_.write_line(kSpacerLine);
            sink_.write_line("TOTAL: ", points_words(total));
        }
    }

    const paper::Paper& paper_;
    StringSink sink_;
};

}  // namespace

std::string render_key(const paper::Paper& paper) { return KeyWriter(paper).render(); }

}  // namespace layouts
