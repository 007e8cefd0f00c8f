#pragma once
// The section offers of one run inside the calling process: answered from memory, the screen's
// output dropped, with the default directions file made in a folder, the section writers
// filling a paper as an output beyond the test file has them do. What they wrote to the test
// file and what they recorded can then be compared.
#include <string>
#include <string_view>

#include "paper/paper.hpp"

namespace support {

struct CollectedTest {
    std::string test_file;     // the bytes written to it during the dialogue
    paper::Paper paper;        // what the writers recorded
    std::string errors;        // standard error: the answers refused
    bool input_ended = false;  // the answers ended before the last offer was answered
};

// `answers`: one a line, from the header offer on (the test file's name is not asked), then
// with `key_part` those of the key part, which fills in the paper's keys as --key has it. The
// folder holds the directions file afterwards (made on the first call) and "test.txt".
CollectedTest collect_test(const std::string& folder, std::string_view answers, bool key_part = false);

}  // namespace support
