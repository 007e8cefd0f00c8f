/*
 * Tells whether a paper holds at least one item in one of its six kinds of section.
 */
#include "paper/paper.hpp"

namespace paper {

bool has_items(const Paper& paper) {
    const auto holds = [](const auto& section) { return section && !section->items.empty(); };
    return holds(paper.true_false) || holds(paper.multiple_choice) || holds(paper.matching) ||
           holds(paper.completion) || holds(paper.short_answer) || holds(paper.essay);
}

}  // namespace paper
