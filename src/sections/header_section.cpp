// The header block: course title and date on one line, the topic under it.
#include "layouts/item_layout.hpp"
#include "sections/sections.hpp"

namespace sections {

void write_header(Dialogue& dialogue, TextFile& test_file, paper::Paper* paper) {
    dialogue.say_line("Please insert the following");
    // Twenty characters each, so the answers line up in column 21.
    const text::Text title = dialogue.ask_text("Title of course   > ");
    const text::Text topic = dialogue.ask_text("Test topic        > ");
    const text::Text date = dialogue.ask_text("Date information  > ");

    layouts::write_header(test_file, title, topic, date);
    if (paper != nullptr)
        paper->header = paper::Header{std::string(title.view()), std::string(topic.view()), std::string(date.view())};
}

}  // namespace sections
