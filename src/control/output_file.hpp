#pragma once
#include <cstdint>
#include <string_view>

#include "console/text.hpp"
#include "console/text_file.hpp"

namespace control {

// 1 when a file of that name can be opened for reading now, else 0. Opens and closes it at
// once; never stops the program for a file it cannot open.
std::int16_t CHECK_IT(std::string_view name);

// Asks for the test file's name until one is given, has the user confirm before an existing
// file is replaced, and leaves FILE_NAME created (or emptied) and open for writing.
void choose_test_file(console::Text& NAME_OF_FILE, std::int16_t& VALUE1, char& CHOSEN_KIND_OF_QUIZ,
                      console::TextFile& FILE_NAME);

}  // namespace control
