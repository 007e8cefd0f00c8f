#pragma once
// How the section writers record what they collect in the paper, when there is one. These are
// kept out of line, so that a writer's loop stays as small, and its copies of fixed texts as
// inlined, as it is without a paper: a run that keeps none pays a test of a pointer per item.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "paper/paper.hpp"

namespace sections {

// The section of that kind begun in the paper with its direction line; nothing without a paper.
template <class Item>
[[gnu::noinline]] paper::Section<Item>* begin_section(paper::Paper* paper,
                                                      std::optional<paper::Section<Item>> paper::Paper::*kind,
                                                      std::string_view directions) {
    if (paper == nullptr) return nullptr;
    return &(paper->*kind).emplace(paper::Section<Item>{std::string(directions), {}, 0});
}

// An item added to the section with the text typed for it (`text` names where it goes); its
// other parts as yet unset.
template <class Item>
[[gnu::noinline]] Item& keep_item(paper::Section<Item>& section, std::string Item::*text, std::string_view typed) {
    Item& item = section.items.emplace_back();
    item.*text = typed;
    return item;
}

// A text added to a list of them (a possible answer, a column of a matching section).
[[gnu::noinline]] inline void keep_text(std::vector<std::string>& texts, std::string_view text) {
    texts.emplace_back(text);
}

// A text glued to the end of one (an addition to an essay question).
[[gnu::noinline]] inline void extend_text(std::string& text, std::string_view addition) { text.append(addition); }

}  // namespace sections
