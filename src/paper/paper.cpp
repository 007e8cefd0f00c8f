#include "paper/paper.hpp"

#include "paper/kinds.hpp"

namespace paper {

std::optional<std::size_t> MultipleChoiceQuestion::right_answer() const {
    if (!key || *key >= answers.size()) return std::nullopt;
    return key;
}

std::optional<std::size_t> MatchingSection::match(std::size_t statement) const {
    if (statement >= keys.size()) return std::nullopt;
    const std::optional<std::size_t>& answer = keys[statement];
    if (!answer || *answer >= answers.size()) return std::nullopt;
    return answer;
}

bool has_items(const Paper& paper) {
    bool holds = false;
    for_each_section_with_items(paper, [&](const auto&) { holds = true; });
    return holds;
}

}  // namespace paper
