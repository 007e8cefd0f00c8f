#pragma once
// The median of a figure's runs: the middle value, or the mean of the two middle values; and
// the ratios of paired runs, taken turn by turn, whose median a machine whose speed drifts
// moves less than it moves the ratio of two medians.
#include <algorithm>
#include <stdexcept>
#include <vector>

namespace bench {

inline double median(std::vector<double> values) {
    if (values.empty()) throw std::logic_error("median of no runs");
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1) return *middle;
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

// over[i] / under[i] for each turn i that both sides ran.
inline std::vector<double> ratios(const std::vector<double>& over, const std::vector<double>& under) {
    std::vector<double> r;
    for (std::size_t i = 0; i < over.size() && i < under.size(); ++i) r.push_back(over[i] / under[i]);
    return r;
}

}  // namespace bench
