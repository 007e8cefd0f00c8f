#include "layouts/points.hpp"

#include "paper/kinds.hpp"

namespace layouts {

std::size_t scored_count(const paper::Section<paper::MatchingSection>& matching) {
    std::size_t statements = 0;
    for (const paper::MatchingSection& section : matching.items) statements += section.statements.size();
    return statements;
}

PointsSum points_times(PointsSum each, std::size_t count) { return each * static_cast<PointsSum>(count); }

PointsSum matching_section_points(paper::Points each, const paper::MatchingSection& section) {
    return each > 0 ? points_times(each, section.statements.size()) : 0;
}

PointsSum total_points(const paper::Paper& paper) {
    PointsSum total = 0;
    paper::for_each_section(paper, [&](const auto& section) { total += section_points(section); });
    return total;
}

std::string points_words(PointsSum points) { return std::to_string(points) + (points == 1 ? " point" : " points"); }

std::string each_and_sum_words(paper::Points each, std::size_t count) {
    if (each <= 0) return {};
    return points_words(each) + " each, " + points_words(points_times(each, count));
}

}  // namespace layouts
