// The directions file on later runs: the check of its 16 protected lines, the free separator,
// the line ends it may have, long lines, and which direction line each section receives.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "flow.hpp"
#include "harness/harness.hpp"

namespace {

// The shared starting point of the edits below. Indexes into this vector are one less than the
// line numbers: [0] to [15] are the protected lines, [16] the separator, [17] the general
// directions and [23] the essay's.
std::vector<std::string> default_lines() { return flow::split_crlf(e2e::default_directions()); }

// Names of everything in the directory.
std::vector<std::string> entries(const e2e::TempDir& dir) {
    // A directory iterator gives no fixed order, so a comparison with a list is reliable here only
    // because a single entry is expected.
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename());
    return names;
}

// A run on a changed header: the message, the farewell, nothing asked, nothing created.
void expect_refused(const std::string& content) {
    e2e::TempDir dir;
    dir.write(flow::kDirections, content);
    // The input offers a file name and a "no", so a run that went on past the check would find
    // answers to read and would give itself away in the output or in the directory.
    const auto run = e2e::run_piped(dir, "t.txt\nn\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, flow::banner_transcript() + flow::kChanged + flow::kFarewell);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(dir.read(flow::kDirections), content);
    // The directions file is the sole entry left, which proves that t.txt was not created.
    EXPECT_EQ(entries(dir), std::vector<std::string>{flow::kDirections});
}

// One protected line changed in one way.
struct HeaderChange {
    int line;  // 1-based
    // Selects the branch in changed() and also ends up in the test's name, so the two must agree
    // on the exact words.
    const char* how;
};

void PrintTo(const HeaderChange& c, std::ostream* os) { *os << "line " << c.line << ", " << c.how; }

// Applies the change to a fresh copy of the default lines and joins them again. The line must not
// be empty, and "tab for space" needs one that contains a space. A `how` that matches no branch
// gives the default text back unchanged.
std::string changed(const HeaderChange& c) {
    auto lines = default_lines();
    std::string& l = lines[static_cast<size_t>(c.line - 1)];
    const std::string how = c.how;
    // A final '0' becomes the letter 'O', a change that is hard to see by eye; other endings
    // become 'x'.
    if (how == "last char")
        l.back() = l.back() == '0' ? 'O' : 'x';
    else if (how == "first char")
        l.front() = 'o';
    else if (how == "trailing space")
        l += ' ';
    else if (how == "one char shorter")
        l.pop_back();
    else if (how == "lower case") {
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values other than EOF.
        for (auto& ch : l) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    } else if (how == "inner space")
        l[l.size() / 2] = l[l.size() / 2] == ' ' ? '.' : ' ';
    else if (how == "tab for space")
        l[l.find(' ')] = '\t';
    return flow::join_crlf(lines);
}

class ChangedHeaderLine : public testing::TestWithParam<HeaderChange> {};

TEST_P(ChangedHeaderLine, BuildsNoTest) { expect_refused(changed(GetParam())); }

// Each of the 16 protected lines is changed once, and the seven kinds of change are spread over
// them, so a check that skipped one line would fail exactly that line's case.
INSTANTIATE_TEST_SUITE_P(EachLine, ChangedHeaderLine,
                         testing::Values(HeaderChange{1, "lower case"}, HeaderChange{2, "inner space"},
                                         HeaderChange{3, "last char"}, HeaderChange{4, "trailing space"},
                                         HeaderChange{5, "first char"}, HeaderChange{6, "one char shorter"},
                                         HeaderChange{7, "inner space"}, HeaderChange{8, "tab for space"},
                                         HeaderChange{9, "inner space"}, HeaderChange{10, "trailing space"},
                                         HeaderChange{11, "last char"}, HeaderChange{12, "one char shorter"},
                                         HeaderChange{13, "first char"}, HeaderChange{14, "inner space"},
                                         HeaderChange{15, "lower case"}, HeaderChange{16, "last char"}),
                         [](const auto& param_info) {
                             std::string name =
                                 "Line" + std::to_string(param_info.param.line) + "_" + param_info.param.how;
                             for (auto& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

TEST(ChangedHeader, ByteOrderMarkOrMissingLinesBuildNoTest) {
    expect_refused("\xEF\xBB\xBF" + e2e::default_directions());
    // Only 15 lines: the 16th reads as an empty text.
    auto lines = default_lines();
    lines.resize(15);
    expect_refused(flow::join_crlf(lines));
    // A line dropped from the middle shifts every line after it.
    lines = default_lines();
    lines.erase(lines.begin() + 8);
    expect_refused(flow::join_crlf(lines));
    expect_refused("");
}

// A run that accepts the test directions and the essay only; the test file shows which direction
// lines those two writers received.
struct Reading {
    std::string test_file;
    // Not checked by directions_and_essay itself; that is left to its callers.
    int status;
};

Reading directions_and_essay(const std::string& content) {
    e2e::TempDir dir;
    dir.write(flow::kDirections, content);
    // name, header no, test directions yes, five no, essay yes: 1 question "q", no more space, 0 lines.
    const auto run = e2e::run_piped(dir, "t.txt\nn\ny\nn\nn\nn\nn\nn\ny\n1\nq\nn\n0\n\n");
    // The word is matched letter for letter, so it must be spelled as the program prints it;
    // otherwise find() returns npos and the check passes whatever happened.
    EXPECT_EQ(run.out.find("sensative"), std::string::npos) << "the header was taken as changed";
    EXPECT_EQ(dir.read(flow::kDirections), content);
    // The marker text makes a missing test file show up as a plain mismatch in the caller's
    // comparison.
    return {dir.exists("t.txt") ? dir.read("t.txt") : "<no test file>", run.status};
}

// The general directions bring their own line end and a line of two spaces; the essay adds an
// empty line, its direction and the question "q". With both directions empty the result is "\r\n
// \r\n\r\n q \r\n".
std::string expected_file(const std::string& general, const std::string& essay) {
    return general + "\r\n  \r\n" + "\r\n" + essay + " q \r\n";
}

std::string with_line_ends(const std::string& eol) {
    std::string out;
    for (const auto& l : default_lines()) out += l + eol;
    return out;
}

TEST(DirectionsFile, LineEndsOfEveryKindValidateAndKeepTheLinesInPlace) {
    // One expectation serves all line ends: the test file is written with CRLF whatever the
    // directions file uses.
    const std::string want = expected_file(flow::directions_line(18), flow::directions_line(24));
    for (const std::string eol : {"\r\n", "\n", "\r"}) {
        // The first byte is printed as a number, since the characters themselves would be
        // invisible: "\r\n" gives 2 bytes, first 13, and "\n" gives 1 byte, first 10.
        SCOPED_TRACE("line end of " + std::to_string(eol.size()) + " byte(s), first " + std::to_string(eol[0]));
        const auto r = directions_and_essay(with_line_ends(eol));
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.test_file, want);
    }
    // The last line without a line end still counts.
    std::string no_final_eol = e2e::default_directions();
    // Cuts the final CRLF. The essay's direction is the last line, so losing it would leave the
    // essay without its text.
    no_final_eol.resize(no_final_eol.size() - 2);
    EXPECT_EQ(directions_and_essay(no_final_eol).test_file, want);
}

TEST(DirectionsFile, TheSeparatorLineMayHoldAnything) {
    for (const std::string& separator : std::vector<std::string>{"", "anything at all", std::string(300, '0')}) {
        auto lines = default_lines();
        lines[16] = separator;
        const auto r = directions_and_essay(flow::join_crlf(lines));
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.test_file, expected_file(flow::directions_line(18), flow::directions_line(24)))
            << "separator of " << separator.size() << " characters";
    }
}

TEST(DirectionsFile, WithoutTheSeparatorEverySectionGetsTheNextLine) {
    auto lines = default_lines();
    lines.erase(lines.begin() + 16);
    const auto r = directions_and_essay(flow::join_crlf(lines));
    EXPECT_EQ(r.status, 0);
    // The general line takes the place of the separator; the essay finds the end of the file.
    EXPECT_EQ(r.test_file, expected_file(flow::directions_line(19), ""));
}

TEST(DirectionsFile, LongDirectionLinesAreCutAndTheNextLinesKeepTheirPlaces) {
    std::string long_line;
    for (int i = 0; i < 300; ++i) long_line += static_cast<char>('a' + i % 26);
    {
        SCOPED_TRACE("a long general line, copied");
        auto lines = default_lines();
        lines[17] = long_line;
        const auto r = directions_and_essay(flow::join_crlf(lines));
        EXPECT_EQ(r.test_file, expected_file(long_line.substr(0, 255), flow::directions_line(24)));
    }
    {
        SCOPED_TRACE("a long short-answer line, skipped as declined");
        auto lines = default_lines();
        lines[22] = long_line;
        const auto r = directions_and_essay(flow::join_crlf(lines));
        EXPECT_EQ(r.test_file, expected_file(flow::directions_line(18), flow::directions_line(24)));
    }
    {
        SCOPED_TRACE("exactly 255 characters are kept whole");
        auto lines = default_lines();
        // At exactly the limit the line end still has to be consumed with the line, or an extra
        // empty line would shift the essay's direction.
        lines[17] = long_line.substr(0, 255);
        const auto r = directions_and_essay(flow::join_crlf(lines));
        EXPECT_EQ(r.test_file, expected_file(long_line.substr(0, 255), flow::directions_line(24)));
    }
}

TEST(DirectionsFile, EditedAndMissingDirectionLinesReachTheirSections) {
    auto lines = default_lines();
    lines[17] = "Use a pencil.";
    lines[23] = "Write in ink:";
    EXPECT_EQ(directions_and_essay(flow::join_crlf(lines)).test_file, expected_file("Use a pencil.", "Write in ink:"));
    // An empty line still counts as a line, so the essay keeps its own direction.
    lines[17] = "";
    EXPECT_EQ(directions_and_essay(flow::join_crlf(lines)).test_file, expected_file("", "Write in ink:"));
    // The file ends after the separator: every direction line reads as empty.
    lines.resize(17);
    EXPECT_EQ(directions_and_essay(flow::join_crlf(lines)).test_file, expected_file("", ""));
}

// Declined sections consume their direction lines, so an accepted one gets its own line whatever
// was declined before it.
TEST(DirectionsFile, DeclinedSectionsConsumeTheirLines) {
    {
        SCOPED_TRACE("only the essay accepted");
        e2e::TempDirWithDirections dir;
        const auto run = e2e::run_piped(dir, "t.txt\n" + std::string("n\nn\nn\nn\nn\nn\nn\n") + "y\n1\nq\nn\n2\n\n");
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string ruled = std::string(69, '_') + "\r\n";
        EXPECT_EQ(dir.read("t.txt"), "\r\n" + flow::directions_line(24) + " q \r\n" + ruled + ruled);
    }
    {
        SCOPED_TRACE("only the general directions accepted");
        e2e::TempDirWithDirections dir;
        const auto run = e2e::run_piped(dir, "t.txt\nn\ny\n" + flow::decline_from(2) + "\n");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(dir.read("t.txt"), flow::directions_line(18) + "\r\n  \r\n");
    }
    {
        SCOPED_TRACE("only the header accepted");
        e2e::TempDirWithDirections dir;
        const auto run = e2e::run_piped(dir, "t.txt\ny\nBiology\nCells\nMay 3\n" + flow::decline_from(1) + "\n");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(dir.read("t.txt"), "Biology" + std::string(68, ' ') + "May 3\r\nCells\r\n \r\n \r\n");
    }
}

}  // namespace
