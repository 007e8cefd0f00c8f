#include "control/offers.hpp"

#include <string_view>

#include "paper/kinds.hpp"
#include "sections/sections.hpp"

namespace control {
namespace {

using console::TextFile;

// An offer, on a screen of its own, and the writer of its section when it is accepted. A
// declined section's direction line is read and dropped, so the next offer's line is next in
// the file; nothing reads past the last offer's line, so a declined last one leaves it unread.
void offer(dialogue::Dialogue& dialogue, std::string_view name, sections::DirectedWriter write, bool last,
           TextFile& directions_file, TextFile& test_file, paper::Paper* paper) {
    dialogue.clear_screen();
    if (dialogue.offer_section(name))
        write(dialogue, directions_file.read_line(), test_file, paper);
    else if (!last)
        directions_file.read_line();
}

}  // namespace

// The offers after the header's are the test directions' and then each kind's, in the order a
// test holds its sections; their direction lines stand in the directions file in that order.
void offer_sections(dialogue::Dialogue& dialogue, TextFile& directions_file, TextFile& test_file, paper::Paper* paper) {
    dialogue.clear_screen();
    if (dialogue.offer_section(" header ")) sections::write_header(dialogue, test_file, paper);
    offer(dialogue, " test directions ", sections::write_general_directions, false, directions_file, test_file, paper);
    paper::for_each_kind([&]<typename Item>(const paper::Kind<Item>& kind) {
        offer(dialogue, kind.offer, sections::writer_of(kind), paper::is_last_kind<Item>(), directions_file, test_file,
              paper);
    });
}

}  // namespace control
