// The general directions: the direction line copied as it stands, then a line of two spaces.
#include "layouts/item_layout.hpp"
#include "sections/sections.hpp"

namespace sections {

void write_general_directions(Dialogue& /*dialogue*/, std::string_view directions, TextFile& test_file,
                              paper::Paper* paper) {
    layouts::write_general_directions(test_file, directions);
    if (paper != nullptr) paper->general_directions = std::string(directions);
}

}  // namespace sections
