#pragma once
// The section writers. Each is called once, right after its offer was accepted. All but the
// header writer get the section's direction line, as the directions file holds it; each holds
// its dialogue and appends its lines to the test file as it goes, laid out by the layouts room.
// When `paper` is not null (an output beyond the test file needs the test as data), each also
// records there what it collected. They open, close and rewind nothing, and keep nothing
// between calls.
#include <string_view>

#include "console/text_file.hpp"
#include "dialogue/dialogue.hpp"
#include "paper/kinds.hpp"
#include "paper/paper.hpp"

namespace sections {

using console::TextFile;
using dialogue::Dialogue;

void write_header(Dialogue& dialogue, TextFile& test_file, paper::Paper* paper);  // header_section.cpp

// The writers of the sections that have a direction line, all of one shape.
using DirectedWriter = void (*)(Dialogue& dialogue, std::string_view directions, TextFile& test_file,
                                paper::Paper* paper);

void write_general_directions(Dialogue& dialogue, std::string_view directions, TextFile& test_file,
                              paper::Paper* paper);
void write_true_false(Dialogue& dialogue, std::string_view directions, TextFile& test_file, paper::Paper* paper);
void write_multiple_choice(Dialogue& dialogue, std::string_view directions, TextFile& test_file, paper::Paper* paper);
void write_matching(Dialogue& dialogue, std::string_view directions, TextFile& test_file, paper::Paper* paper);
void write_completion(Dialogue& dialogue, std::string_view directions, TextFile& test_file, paper::Paper* paper);
void write_short_answer(Dialogue& dialogue, std::string_view directions, TextFile& test_file, paper::Paper* paper);
void write_essay(Dialogue& dialogue, std::string_view directions, TextFile& test_file, paper::Paper* paper);

// The writer of each kind of section, by its row of paper::kKinds.
constexpr DirectedWriter writer_of(const paper::Kind<paper::TrueFalseStatement>&) { return write_true_false; }
constexpr DirectedWriter writer_of(const paper::Kind<paper::MultipleChoiceQuestion>&) { return write_multiple_choice; }
constexpr DirectedWriter writer_of(const paper::Kind<paper::MatchingSection>&) { return write_matching; }
constexpr DirectedWriter writer_of(const paper::Kind<paper::CompletionStatement>&) { return write_completion; }
constexpr DirectedWriter writer_of(const paper::Kind<paper::ShortAnswerQuestion>&) { return write_short_answer; }
constexpr DirectedWriter writer_of(const paper::Kind<paper::EssayQuestion>&) { return write_essay; }

// The key part, after the last offer: for each kind of section of `paper` that has items, the
// points of each item, then the right answer of each item in turn, recorded in the paper.
void ask_key(Dialogue& dialogue, paper::Paper& paper);  // key_part.cpp

}  // namespace sections
