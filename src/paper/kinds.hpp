#pragma once
// The kinds of section, in the order a test holds them, with everything that differs by kind
// but its items' own shape: one table, and the walks over a paper that follow it. A renderer
// walks a paper with a visitor that has an overload for each kind's section, so that a new
// kind is its item's struct, its member of Paper, its row here, and the overloads that the
// compiler then asks for.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "paper/paper.hpp"

namespace paper {

// When the items of a kind carry numbers in the test file (and so in every rendering of it).
enum class Numbering {
    always,
    from_two,  // only when the section has two or more
};

// A kind of section, its item being `Item`.
template <typename Item>
struct Kind {
    std::optional<Section<Item>> Paper::*section;  // where a paper holds it
    std::string_view offer;                        // as the offer names it, with its spaces
    std::string_view heading;                      // the key's name of it: "TRUE/FALSE"
    std::string_view export_name;                  // an export's name of it: "T/F" (in "T/F 3")
    std::string_view report_name;                  // the left-out lines' name of it: "true/false"
    std::string_view html_name;                    // the print view's class of it: "true-false"
    std::string_view item_noun;                    // what its points are given for: "statement"
    Numbering numbering;
};

inline constexpr std::tuple kKinds{
    Kind<TrueFalseStatement>{&Paper::true_false, " true/false ", "TRUE/FALSE", "T/F", "true/false", "true-false",
                             "statement", Numbering::always},
    Kind<MultipleChoiceQuestion>{&Paper::multiple_choice, " multiple choice ", "MULTIPLE CHOICE", "MC",
                                 "multiple choice", "multiple-choice", "question", Numbering::always},
    // A matching kind's items are its matching sections ("Section 2:"); their statements are
    // always numbered, and the points are given per statement.
    Kind<MatchingSection>{&Paper::matching, " matching ", "MATCHING", "Matching", "matching section", "matching",
                          "statement", Numbering::from_two},
    Kind<CompletionStatement>{&Paper::completion, " completion ", "COMPLETION", "Completion", "completion",
                              "completion", "statement", Numbering::always},
    Kind<ShortAnswerQuestion>{&Paper::short_answer, " short answer ", "SHORT ANSWER", "Short answer", "short answer",
                              "short-answer", "question", Numbering::always},
    // "n essay " makes the offer's article "an".
    Kind<EssayQuestion>{&Paper::essay, "n essay ", "ESSAY", "Essay", "essay", "essay", "essay question",
                        Numbering::from_two},
};

// The row of the kind whose item is `Item`.
template <typename Item>
constexpr const Kind<Item>& kind_of() {
    return std::get<Kind<Item>>(kKinds);
}

// True for the last kind a test holds (a declined one's direction line is left unread).
template <typename Item>
constexpr bool is_last_kind() {
    return std::is_same_v<Kind<Item>, std::tuple_element_t<std::tuple_size_v<decltype(kKinds)> - 1,
                                                           std::remove_const_t<decltype(kKinds)>>>;
}

// True when a section of `count` items of the kind numbers them (a count below 0 is none).
template <typename Item>
constexpr bool numbered_when(std::int64_t count) {
    return kind_of<Item>().numbering == Numbering::always || count > 1;
}

// True when the items of `section` carry numbers.
template <typename Item>
bool numbered(const Section<Item>& section) {
    return numbered_when<Item>(static_cast<std::int64_t>(section.items.size()));
}

// Calls visit(kind) for every kind, in the table's order.
template <typename Visit>
constexpr void for_each_kind(Visit&& visit) {
    std::apply([&](const auto&... kind) { (visit(kind), ...); }, kKinds);
}

// Calls visit(section) for every section the paper holds (empty ones too), in the order a test
// holds them; `paper` may be const or not, and the section is as const as it.
template <typename PaperType, typename Visit>
requires std::is_same_v<std::remove_const_t<PaperType>, Paper>
void for_each_section(PaperType& paper, Visit&& visit) {
    for_each_kind([&](const auto& kind) {
        if (auto& section = paper.*kind.section) visit(*section);
    });
}

// The same, for the sections that hold at least one item.
template <typename PaperType, typename Visit>
requires std::is_same_v<std::remove_const_t<PaperType>, Paper>
void for_each_section_with_items(PaperType& paper, Visit&& visit) {
    for_each_section(paper, [&](auto& section) {
        if (!section.items.empty()) visit(section);
    });
}

}  // namespace paper
