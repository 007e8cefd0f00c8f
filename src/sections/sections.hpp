#pragma once
// The section writers. Each is called once, right after its offer was accepted. All but the
// header writer first read their own direction line from the directions file (CHEKFILE); each
// holds its dialogue and appends its lines to the test file (FILE_NAME). They open, close and
// rewind nothing, and keep nothing between calls.
#include "console/text_file.hpp"

namespace sections {

using console::TextFile;

void TEST_HEADER(TextFile& FILE_NAME);                         // test_header.cpp
void TEST_DIRECTIONS(TextFile& CHEKFILE, TextFile& FILE_NAME);  // test_directions.cpp
void TRUE_FALSE(TextFile& CHEKFILE, TextFile& FILE_NAME);       // true_false.cpp
void MULTIPLE_CHOICE(TextFile& CHEKFILE, TextFile& FILE_NAME);  // multiple_choice.cpp
void MATCHING(TextFile& CHEKFILE, TextFile& FILE_NAME);         // matching.cpp
void COMPLETION(TextFile& CHEKFILE, TextFile& FILE_NAME);       // completion.cpp
void SHORT_ANSWER(TextFile& CHEKFILE, TextFile& FILE_NAME);     // short_answer.cpp
void ESSAY(TextFile& CHEKFILE, TextFile& FILE_NAME);            // essay.cpp

}  // namespace sections
