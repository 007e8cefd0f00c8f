// The general directions: the direction line copied as it stands, then a line of two spaces.
#include "sections/sections.hpp"

namespace sections {

void write_general_directions(Dialogue& /*dialogue*/, std::string_view directions, TextFile& test_file) {
    test_file.write_line(directions);
    test_file.write_line("  ");
}

}  // namespace sections
