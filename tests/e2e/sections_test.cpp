// The section writers on a terminal: a run typed key by key, whose screen must show the
// section's offer and whole dialogue in order before its last answer, and whose test file must
// be the table's (support/section_cases.hpp). The tables themselves run in the process
// (tests/unit/writers).
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "flow.hpp"
#include "harness/harness.hpp"
#include "support/section_cases.hpp"

namespace {

using section_cases::Accepted;
using section_cases::Case;
using section_cases::find;
using section_cases::joined;
using section_cases::kSectionCount;
using section_cases::Lines;
using section_cases::offer_of;
using section_cases::same_bytes;
using section_cases::Section;

// ---------------------------------------------------------------------------------------------
// On a terminal

Lines split_rows(const std::string& text) {
    Lines rows;
    std::size_t from = 0;
    for (std::size_t nl; (nl = text.find('\n', from)) != std::string::npos; from = nl + 1)
        rows.push_back(text.substr(from, nl - from));
    rows.push_back(text.substr(from));
    return rows;
}

// Waits (bounded) until the screen's first rows are exactly `rows` and the row below is empty.
bool screen_shows(e2e::Session& s, const Lines& rows) {
    return s.wait_until([&rows](const e2e::Session& screen) {
        if (!screen.row(static_cast<int>(rows.size())).empty()) return false;
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (screen.row(static_cast<int>(r)) != flow::trim_right(rows[r])) return false;
        return true;
    });
}

// A run typed on a terminal. The screen is checked before the section's last answer: from its
// top it shows the section offer and the whole dialogue, or, when the section clears the screen
// itself, the dialogue from the line `top` on.
struct TerminalCase {
    Case c;
    std::string top;
};
void PrintTo(const TerminalCase& t, std::ostream* os) { *os << t.c.name; }

class OnTerminal : public ::testing::TestWithParam<TerminalCase> {};

TEST_P(OnTerminal, DialogueAppearsOnScreenInOrder) {
    const Case& c = GetParam().c;
    const std::string& top = GetParam().top;
    const Accepted& checked = c.run.front();
    ASSERT_FALSE(checked.answers.empty());
    ASSERT_TRUE(c.dialogue);
    const std::string& last = checked.answers.back();
    ASSERT_TRUE(c.dialogue->ends_with(last + "\n"));
    // What stands on the screen just before the last answer is typed.
    std::string shown = c.dialogue->substr(0, c.dialogue->size() - last.size() - 1);
    Lines rows;
    if (top.empty()) {
        rows = {offer_of(checked.section), " > y"};
    } else {
        const std::size_t at = shown.rfind(top);
        ASSERT_NE(at, std::string::npos);
        shown.erase(0, at);
    }
    for (const auto& r : split_rows(shown)) rows.push_back(r);

    e2e::TempDirWithDirections dir;
    e2e::Session s(dir, 60, 120);
    ASSERT_TRUE(s.wait_for("(For ease, you may want to save it in the format name.txt or name.doc)")) << s.screen();
    s.send("t.txt\r");
    for (int i = 0; i < kSectionCount; ++i) {
        ASSERT_TRUE(s.wait_for(flow::offer(i))) << s.screen();
        const Accepted* a = find(c.run, static_cast<Section>(i));
        if (a == nullptr) {
            s.send("n\r");
            continue;
        }
        if (a != &checked) {
            s.send("y\r" + joined(a->answers, "\r"));
            continue;
        }
        s.send("y\r" + joined(Lines(a->answers.begin(), a->answers.end() - 1), "\r"));
        ASSERT_TRUE(screen_shows(s, rows)) << s.screen();
        EXPECT_EQ(s.cursor_row(), static_cast<int>(rows.size()) - 1);
        EXPECT_EQ(s.cursor_col(), static_cast<int>(rows.back().size()));
        s.send(last + "\r");
    }
    ASSERT_TRUE(s.wait_for("<-Press any key to quit->")) << s.screen();
    s.send("x");
    EXPECT_EQ(s.wait_exit(), 0);
    EXPECT_TRUE(same_bytes(dir.read("t.txt"), c.file));
}

Case renamed(Case c, std::string name) {
    c.name = std::move(name);
    return c;
}

std::vector<TerminalCase> terminal_cases() {
    Case header = renamed(section_cases::header_example(), "HeaderAndGeneralDirections");
    const Case directions = section_cases::directions_example();
    header.run.insert(header.run.end(), directions.run.begin(), directions.run.end());
    header.file += directions.file;
    // With two matching sections the screen is cleared before the data of each of them.
    Case two_sections;
    for (const Case& m : section_cases::matching_cases())
        if (m.name == "TwoSectionsEachWithItsHeadAndOwnNumbering") two_sections = renamed(m, "MatchingTwoSections");
    return {
        {header, ""},
        {renamed(section_cases::true_false_example(), "TrueFalse"), ""},
        {renamed(section_cases::multiple_choice_example(), "MultipleChoice"), ""},
        {renamed(section_cases::matching_example(), "Matching"), ""},
        {two_sections, "Now you will be putting in the data for matching section number 2."},
        {renamed(section_cases::completion_example(), "Completion"), ""},
        {renamed(section_cases::short_answer_example(), "ShortAnswer"), ""},
        {renamed(section_cases::essay_example(), "Essay"), ""},
    };
}
std::string terminal_case_name(const ::testing::TestParamInfo<TerminalCase>& info) { return info.param.c.name; }
INSTANTIATE_TEST_SUITE_P(Sections, OnTerminal, ::testing::ValuesIn(terminal_cases()), terminal_case_name);

}  // namespace
