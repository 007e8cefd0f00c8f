#pragma once
// The section writers. Each is called once, right after its offer was accepted. All but the
// header writer get the section's direction line, as the directions file holds it; each holds
// its dialogue and appends its lines to the test file. They open, close and rewind nothing,
// and keep nothing between calls.
#include <string_view>

#include "console/text_file.hpp"
#include "dialogue/dialogue.hpp"

namespace sections {

using console::TextFile;
using dialogue::Dialogue;

void write_header(Dialogue& dialogue, TextFile& test_file);  // header_section.cpp

// The writers of the sections that have a direction line, all of one shape.
using DirectedWriter = void (*)(Dialogue& dialogue, std::string_view directions, TextFile& test_file);

void write_general_directions(Dialogue& dialogue, std::string_view directions, TextFile& test_file);
void write_true_false(Dialogue& dialogue, std::string_view directions, TextFile& test_file);
void write_multiple_choice(Dialogue& dialogue, std::string_view directions, TextFile& test_file);
void write_matching(Dialogue& dialogue, std::string_view directions, TextFile& test_file);
void write_completion(Dialogue& dialogue, std::string_view directions, TextFile& test_file);
void write_short_answer(Dialogue& dialogue, std::string_view directions, TextFile& test_file);
void write_essay(Dialogue& dialogue, std::string_view directions, TextFile& test_file);

}  // namespace sections
