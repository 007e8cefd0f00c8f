// The general directions: the direction line copied as it stands, then a line of two spaces.
#include "sections/sections.hpp"

namespace sections {

void TEST_DIRECTIONS(TextFile& CHEKFILE, TextFile& FILE_NAME) {
    const console::Text AN_1 = CHEKFILE.read_line();
    FILE_NAME.write_line(AN_1);
    FILE_NAME.write_line("  ");
}

}  // namespace sections
