#include "control/offers.hpp"

#include <array>
#include <string_view>

#include "sections/sections.hpp"

namespace control {
namespace {

using console::TextFile;

// The offers after the header's, in the order a test holds its sections, each with the
// writer of an accepted section. Their direction lines stand in the directions file in the
// same order.
struct DirectedOffer {
    std::string_view name;  // with the spaces around it; "n essay " makes the article "an"
    sections::DirectedWriter write;
};

constexpr std::array<DirectedOffer, 7> kDirectedOffers{{
    {" test directions ", sections::write_general_directions},
    {" true/false ", sections::write_true_false},
    {" multiple choice ", sections::write_multiple_choice},
    {" matching ", sections::write_matching},
    {" completion ", sections::write_completion},
    {" short answer ", sections::write_short_answer},
    {"n essay ", sections::write_essay},
}};

}  // namespace

// An accepted section gets its direction line; a declined one's is read and dropped, so the
// next offer's line is next in the file. Nothing reads past the last offer's line, so a
// declined essay leaves it unread.
void offer_sections(dialogue::Dialogue& dialogue, TextFile& directions_file, TextFile& test_file, paper::Paper* paper) {
    dialogue.clear_screen();
    if (dialogue.offer_section(" header ")) sections::write_header(dialogue, test_file, paper);
    for (const DirectedOffer& offer : kDirectedOffers) {
        dialogue.clear_screen();
        if (dialogue.offer_section(offer.name))
            offer.write(dialogue, directions_file.read_line(), test_file, paper);
        else if (&offer != &kDirectedOffers.back())
            directions_file.read_line();
    }
}

}  // namespace control
