#pragma once
// The section writers' tables of cases: for each row the answers of a run, the test file it must
// leave behind, byte for byte (CR LF line ends, spacer and gap lines and trailing spaces
// included), and, where checked, the dialogue its transcript holds after the section's offer,
// every answer echoed after its prompt. The in-process tests run every row; the end-to-end
// tests type some of them on a terminal.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace section_cases {

using Lines = std::vector<std::string>;

enum class Section { header, directions, true_false, multiple_choice, matching, completion, short_answer, essay };

constexpr int kSectionCount = 8;

// One accepted section and the answers typed for it after its "y".
struct Accepted {
    Section section;
    Lines answers;
};
using Run = std::vector<Accepted>;

// One row of a writer's table.
struct Case {
    std::string name;
    Run run;
    std::string file;                     // the whole test file
    std::optional<std::string> dialogue;  // the first accepted section's dialogue, when checked
};
void PrintTo(const Case& c, std::ostream* os);

std::string offer_of(Section s);
// The accepted section `s` of the run, if any.
const Accepted* find(const Run& run, Section s);
// The lines, each followed by `end`.
std::string joined(const Lines& lines, std::string_view end);
// The answer file of a whole run: the test file's name (t.txt), the eight offers in their order
// (y and the section's answers for an accepted one, n for the others), and the key that ends the
// run.
std::string answer_file(const Run& run);
// What the transcript shows between the accepted offer of `s` and the next offer (or the
// farewell after the essay offer).
std::string dialogue_of(const std::string& out, Section s);
// Byte comparison that, for long texts, names the first differing line instead of dumping both.
::testing::AssertionResult same_bytes(const std::string& got, const std::string& expected);

// The first row of each writer's table: the worked example.
Case header_example();
Case directions_example();
Case true_false_example();
Case multiple_choice_example();
Case matching_example();
Case completion_example();
Case short_answer_example();
Case essay_example();

// Each writer's table (the header's with the general directions').
std::vector<Case> header_cases();
std::vector<Case> true_false_cases();
std::vector<Case> multiple_choice_cases();
std::vector<Case> matching_cases();
std::vector<Case> completion_cases();
std::vector<Case> short_answer_cases();
std::vector<Case> essay_cases();

// All eight sections from one answer file: their worked examples in order.
Case whole_test();

// Every writer on a directions file that ends after its separator line
// (directions_without_direction_lines): each writes an empty direction line.
Case direction_lines_case();
// The default directions file cut after its protected header and separator line.
std::string directions_without_direction_lines();

}  // namespace section_cases
