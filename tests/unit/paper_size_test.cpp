// The system's paper, as a papersize file names it or the locale measures it.
#include "control/paper_size.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/case_name.hpp"

namespace control {
namespace {

using layouts::PaperSize;

// One papersize text and the paper it must give, where nullopt means the text names neither of the
// papers this test knows.
struct FileCase {
    const char* name;
    std::string text;
    std::optional<PaperSize> size;
};

class PaperFile : public testing::TestWithParam<FileCase> {};

// Both sides are optionals, so a wrong paper, a missing paper and a paper found where none should
// be all fail the comparison.
TEST_P(PaperFile, NamesItsPaperWithItsFirstWord) { EXPECT_EQ(paper_size_in_file(GetParam().text), GetParam().size); }

// Blank lines and text from # on are passed over, and the first word left decides alone, in either
// case. In "legal\na4\n" that word is legal, so the result is nullopt and a4 is not tried. The
// whole word must match, which is why a4paper is not a4.
INSTANTIATE_TEST_SUITE_P(Texts, PaperFile,
                         testing::Values(FileCase{"a4", "a4\n", PaperSize::a4},
                                         FileCase{"letter_no_line_end", "letter", PaperSize::letter},
                                         FileCase{"either_case", "Letter\n", PaperSize::letter},
                                         FileCase{"after_comments_and_blanks",
                                                  "# set by debconf\n\n  \t\nletter  # here\na4\n", PaperSize::letter},
                                         FileCase{"crlf", "#x\r\nA4\r\n", PaperSize::a4},
                                         FileCase{"another_paper_is_passed_over", "legal\na4\n", std::nullopt},
                                         FileCase{"a_longer_word", "a4paper\n", std::nullopt},
                                         FileCase{"only_comments", "# a4\n", std::nullopt},
                                         FileCase{"empty", "", std::nullopt}),
                         support::CaseName());

// Width comes first, then height, in whole millimetres: Letter is 215.9 by 279.4, given here as
// 216 by 279. Legal has the same width, so the height has to be compared too.
TEST(PaperMeasured, KnowsA4AndLetterByTheirMillimetres) {
    EXPECT_EQ(paper_size_measured(210, 297), PaperSize::a4);
    EXPECT_EQ(paper_size_measured(216, 279), PaperSize::letter);
    EXPECT_EQ(paper_size_measured(216, 356), std::nullopt);  // legal
    EXPECT_EQ(paper_size_measured(0, 0), std::nullopt);
}

}  // namespace
}  // namespace control
