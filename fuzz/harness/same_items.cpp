#include "harness/same_items.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "harness/check.hpp"
#include "paper/versions.hpp"

namespace fuzz {
namespace {

using Key = std::optional<std::size_t>;

std::optional<std::string> key_text(const std::vector<std::string>& answers, Key key) {
    if (!key) return std::nullopt;
    require(*key < answers.size(), "a key points past its answers");
    return answers[*key];
}

template <typename T>
std::vector<T> sorted(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values;
}

// Each item as the key file reads it, in an order of its own, so that two lists of items are
// the same items with the same keys when these are equal.
using Seen = std::vector<std::tuple<std::string, std::vector<std::string>, std::optional<std::string>>>;

template <typename Item, typename Look>
Seen seen_items(const std::optional<paper::Section<Item>>& section, Look look) {
    Seen seen;
    if (section)
        for (const Item& item : section->items) seen.push_back(look(item));
    return sorted(seen);
}

Seen seen_choices(const paper::Paper& p) {
    return seen_items(p.multiple_choice, [](const paper::MultipleChoiceQuestion& q) {
        std::vector<std::string> answers = sorted(q.answers);
        // The kept answers with their places.
        for (std::size_t i = 0; i < q.answers.size(); ++i)
            if (paper::keeps_its_place(q.answers[i])) answers.push_back(std::to_string(i) + q.answers[i]);
        return std::make_tuple(q.question, answers, key_text(q.answers, q.key));
    });
}

Seen seen_matching(const paper::MatchingSection& m) {
    Seen seen;
    for (std::size_t i = 0; i < m.statements.size(); ++i)
        seen.emplace_back(m.statements[i], sorted(m.answers),
                          m.keys.empty() ? std::nullopt : key_text(m.answers, m.keys.at(i)));
    return sorted(seen);
}

}  // namespace

void check_same_items(const paper::Paper& typed, const paper::Paper& version) {
    const auto with_key = [](const std::string& text, const auto& key) {
        std::optional<std::string> shown;
        if (key) shown = *key;
        return std::make_tuple(text, std::vector<std::string>(), shown);
    };
    const auto statement = [&](const paper::TrueFalseStatement& s) {
        return with_key(s.statement, s.key ? std::optional<std::string>(*s.key ? "True" : "False") : std::nullopt);
    };
    require(seen_items(typed.true_false, statement) == seen_items(version.true_false, statement),
            "true/false statements or their keys changed");
    require(seen_choices(typed) == seen_choices(version), "questions, their answers or keys changed");
    require(typed.matching.has_value() == version.matching.has_value(), "a matching part came or went");
    if (typed.matching) {
        require(typed.matching->items.size() == version.matching->items.size(), "matching sections came or went");
        for (std::size_t s = 0; s < typed.matching->items.size(); ++s)
            require(seen_matching(typed.matching->items[s]) == seen_matching(version.matching->items[s]),
                    "a matching section's statements, answers or keys changed");
    }
    const auto completion = [&](const paper::CompletionStatement& s) { return with_key(s.statement, s.key); };
    require(seen_items(typed.completion, completion) == seen_items(version.completion, completion),
            "completion statements or their keys changed");
    const auto short_answer = [&](const paper::ShortAnswerQuestion& q) { return with_key(q.question, q.key); };
    require(seen_items(typed.short_answer, short_answer) == seen_items(version.short_answer, short_answer),
            "short-answer questions or their keys changed");
    const auto essay = [&](const paper::EssayQuestion& q) {
        return with_key(q.question + '\n' + std::to_string(q.lines), q.key);
    };
    require(seen_items(typed.essay, essay) == seen_items(version.essay, essay),
            "essay questions, their lines or keys changed");
}

}  // namespace fuzz
