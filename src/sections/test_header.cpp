// The header block: course title and date on one line, the topic under it.
#include <string>

#include "console/screen.hpp"
#include "control/prompts.hpp"
#include "sections/sections.hpp"
#include "sections/test_file_lines.hpp"

namespace sections {

void TEST_HEADER(TextFile& FILE_NAME) {
    console::write_line("Please insert the following");
    // Twenty characters each, so the answers line up in column 21.
    const console::Text INSERT_1 = prompts::ask_text("Title of course   > ");
    const console::Text INSERT_2 = prompts::ask_text("Test topic        > ");
    const console::Text INSERT_3 = prompts::ask_text("Date information  > ");

    FILE_NAME.write(INSERT_1);
    FILE_NAME.write(std::string(68, ' '));
    FILE_NAME.write_line(INSERT_3);
    FILE_NAME.write_line(INSERT_2);
    FILE_NAME.write_line(SPACER_LINE);
    FILE_NAME.write_line(SPACER_LINE);
}

}  // namespace sections
