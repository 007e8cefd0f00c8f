#pragma once
// Points: what each section and the whole test are worth, and how a figure of points is
// worded. Every rendering that shows or gives points (the key, the print view's pages, the
// exports) takes them from here. A product of points is held in 64 bits: 32,767 points for
// each of as many items as a memory can hold never overflows it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "paper/paper.hpp"

namespace layouts {

using PointsSum = std::int64_t;

// What a section's points are given for: its items, or for matching each statement of all its
// matching sections.
template <typename Item>
std::size_t scored_count(const paper::Section<Item>& section) {
    return section.items.size();
}
std::size_t scored_count(const paper::Section<paper::MatchingSection>& matching);

// `each` points for each of `count` things.
PointsSum points_times(PointsSum each, std::size_t count);

// What a section is worth: 0 when its points are 0 or below.
template <typename Item>
PointsSum section_points(const paper::Section<Item>& section) {
    return section.points > 0 ? points_times(section.points, scored_count(section)) : 0;
}

// What one matching section of `matching` is worth: 0 when the points are 0 or below.
PointsSum matching_section_points(paper::Points each, const paper::MatchingSection& section);

// What the whole test is worth: 0 when the key gave no points.
PointsSum total_points(const paper::Paper& paper);

// "1 point", "2 points".
std::string points_words(PointsSum points);

// "2 points each, 10 points" for `count` things worth `each`; empty when `each` is 0 or below.
std::string each_and_sum_words(paper::Points each, std::size_t count);

}  // namespace layouts
