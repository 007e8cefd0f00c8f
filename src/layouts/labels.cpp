#include "layouts/labels.hpp"

#include <array>

namespace layouts {

std::string_view choice_label(std::size_t number) {
    static constexpr std::array<std::string_view, 10> kLabels{"A", "B", "C", "D", "E", "AB", "AC", "AD", "AE", "AF"};
    return number >= 1 && number <= kLabels.size() ? kLabels[number - 1] : "other";
}

std::string_view matching_label(std::size_t number) {
    static constexpr std::array<std::string_view, 13> kLabels{"A",  "B",  "C",  "D",  "E",  "F", "G",
                                                              "AB", "AC", "AD", "AE", "AF", "AG"};
    return number >= 1 && number <= kLabels.size() ? kLabels[number - 1] : "OTHER";
}

}  // namespace layouts
