#pragma once
// The files a run writes beside the test file, from the paper the section writers filled: the
// key file with --key, the shuffled versions with --versions, and with --html the print view's
// page beside each text file. Every such file is listed here twice: by name, so that the test
// file's name can be refused when one of them would be the answers file, the directions file or
// the test file itself, or its name too long; and as the rendering written after the key part.
#include <string>
#include <string_view>
#include <vector>

#include "control/settings.hpp"
#include "paper/paper.hpp"

namespace control {

// True when an output needs the test as data; otherwise no paper is kept at all.
bool needs_paper(const Settings& settings);

// The names of every file the run writes beside a test file of that name.
std::vector<std::string> output_names(std::string_view test_file_name, const Settings& settings);

// Writes each output the settings ask for (see console::replace_file). Returns the notes for
// standard error at the normal end: the seed drawn for the versions, when none was given.
std::string write_outputs(const paper::Paper& paper, std::string_view test_file_name, const Settings& settings);

}  // namespace control
