// The header block: course title and date on one line, the topic under it.
#include <string>

#include "sections/file_lines.hpp"
#include "sections/sections.hpp"

namespace sections {

void write_header(Dialogue& dialogue, TextFile& test_file) {
    dialogue.say_line("Please insert the following");
    // Twenty characters each, so the answers line up in column 21.
    const text::Text title = dialogue.ask_text("Title of course   > ");
    const text::Text topic = dialogue.ask_text("Test topic        > ");
    const text::Text date = dialogue.ask_text("Date information  > ");

    test_file.write(title);
    test_file.write(std::string(68, ' '));
    test_file.write_line(date);
    test_file.write_line(topic);
    test_file.write_line(kSpacerLine);
    test_file.write_line(kSpacerLine);
}

}  // namespace sections
