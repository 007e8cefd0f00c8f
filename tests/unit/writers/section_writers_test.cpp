// The seven section writers, each row of their tables run as a whole dialogue inside this
// process (support::InProcessRuns): the answers as piped input, the default directions file in
// place. The test file a run leaves behind is compared byte for byte, and the dialogue of its
// first section in the transcript.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/case_name.hpp"
#include "support/default_directions.hpp"
#include "support/in_process_run.hpp"
#include "support/section_cases.hpp"
#include "support/temp_dir.hpp"

namespace {

using section_cases::Case;
using section_cases::same_bytes;

void check_run(const Case& c, const std::optional<std::string>& directions = std::nullopt) {
    const support::TempDir dir;
    if (directions)
        dir.write("change_directions.txt", *directions);
    else
        support::put_default_directions(dir);
    support::InProcessRuns runs;
    const support::Finished r = runs.run(dir, section_cases::answer_file(c.run));
    EXPECT_EQ(r.status, 0) << r.err;
    ASSERT_TRUE(dir.exists("t.txt"));
    EXPECT_TRUE(same_bytes(dir.read("t.txt"), c.file));
    if (c.dialogue) {
        EXPECT_TRUE(same_bytes(section_cases::dialogue_of(r.out, c.run.front().section), *c.dialogue));
    }
}

class Writer : public testing::TestWithParam<Case> {};

TEST_P(Writer, WritesExactlyItsLinesAndHoldsItsDialogue) { check_run(GetParam()); }

INSTANTIATE_TEST_SUITE_P(HeaderAndDirections, Writer, testing::ValuesIn(section_cases::header_cases()),
                         support::CaseName());
INSTANTIATE_TEST_SUITE_P(TrueFalse, Writer, testing::ValuesIn(section_cases::true_false_cases()), support::CaseName());
INSTANTIATE_TEST_SUITE_P(MultipleChoice, Writer, testing::ValuesIn(section_cases::multiple_choice_cases()),
                         support::CaseName());
INSTANTIATE_TEST_SUITE_P(Matching, Writer, testing::ValuesIn(section_cases::matching_cases()), support::CaseName());
INSTANTIATE_TEST_SUITE_P(Completion, Writer, testing::ValuesIn(section_cases::completion_cases()), support::CaseName());
INSTANTIATE_TEST_SUITE_P(ShortAnswer, Writer, testing::ValuesIn(section_cases::short_answer_cases()),
                         support::CaseName());
INSTANTIATE_TEST_SUITE_P(Essay, Writer, testing::ValuesIn(section_cases::essay_cases()), support::CaseName());
INSTANTIATE_TEST_SUITE_P(WholeTest, Writer, testing::Values(section_cases::whole_test()), support::CaseName());

TEST(DirectionLines, EveryWriterWritesAnEmptyLineWhenTheFileEndsAfterTheSeparator) {
    check_run(section_cases::direction_lines_case(), section_cases::directions_without_direction_lines());
}

}  // namespace
