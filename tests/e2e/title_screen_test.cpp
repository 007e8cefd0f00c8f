// The banner drawn at start-up: its characters and colours cell by cell on a terminal, and its
// rows as plain lines through pipes.
#include <gtest/gtest.h>

#include "flow.hpp"
#include "harness/harness.hpp"

namespace {

// Palette indexes as the emulator reports them for the colour codes the banner uses.
constexpr int kLightBlue = 12;
constexpr int kWhite = 15;
constexpr int kRed = 1;

// The colour every banner cell must have: the frame light blue, the credit white, the letters red.
int expected_colour(int row, int col) {
    const bool frame = row == 0 || row == 15 || row == 7 || row == 8 || col == 0 || col == 74;
    if (frame) return kLightBlue;
    if (row == 1) return col <= 71 ? kWhite : kLightBlue;  // 71 white cells, then 2 blue spaces
    return kRed;
}

TEST(TitleScreen, EveryCellHasItsCharacterAndColour) {
    e2e::TempDirWithDirections dir;
    e2e::Session s(dir);
    ASSERT_TRUE(s.wait_for(" > ")) << s.screen();

    const auto rows = flow::banner_rows();
    for (int r = 0; r < 16; ++r) {
        ASSERT_EQ(rows[static_cast<size_t>(r)].size(), 75u);
        EXPECT_EQ(s.row(r),
                  rows[static_cast<size_t>(r)].substr(0, rows[static_cast<size_t>(r)].find_last_not_of(' ') + 1))
            << "row " << r;
        for (int c = 0; c < 75; ++c) {
            const auto cell = s.cell(r, c);
            const char want = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
            // A space skipped by moving the cursor would keep the colour of the cleared screen;
            // only a written space carries the segment's colour.
            EXPECT_EQ(cell.ch.empty() ? ' ' : cell.ch[0], want) << "row " << r << " col " << c;
            EXPECT_EQ(cell.fg, expected_colour(r, c)) << "row " << r << " col " << c;
        }
        // Nothing beyond the 75th column.
        EXPECT_EQ(s.cell(r, 75).ch, "") << "row " << r;
    }
    EXPECT_EQ(s.row(16), "");

    // The name question follows on the row after the empty one, in white.
    EXPECT_EQ(s.row(17), "What would you like to name the file where your test will be saved?");
    EXPECT_EQ(s.row(18), "(For ease, you may want to save it in the format name.txt or name.doc)");
    EXPECT_EQ(s.row(19), " >");
    for (int c = 0; c < 10; ++c) EXPECT_EQ(s.cell(17, c).fg, kWhite) << "col " << c;
    EXPECT_EQ(s.cursor_row(), 19);
    EXPECT_EQ(s.cursor_col(), 3);
    EXPECT_TRUE(s.cursor_visible());
}

TEST(TitleScreen, TranscriptStartsWithTheBannerRows) {
    e2e::TempDirWithDirections dir;
    const auto run = e2e::run_piped(dir, "t.txt\n" + flow::decline_from(0) + "q\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string banner = flow::banner_transcript();
    ASSERT_GE(run.out.size(), banner.size());
    EXPECT_EQ(run.out.substr(0, banner.size()), banner);
    EXPECT_EQ(run.out.substr(banner.size(), flow::kNameQuestion.size()), flow::kNameQuestion);
}

}  // namespace
