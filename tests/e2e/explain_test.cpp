// --explain FILE: every line of an answers file listed with the question the run asked for it,
// key lines named by the item they key; refused lines, lines left over and lines missing; a
// first line that names another folder; a FILE that cannot be read. None of it writes a file
// of the user's, FILE included, nor leaves one in the temporary folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "harness/harness.hpp"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

const std::string kSourceDir = ZUFTEST_SOURCE_DIR;

std::string read_file(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    EXPECT_TRUE(f) << "cannot read " << path;
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::set<std::string> entries(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        names.insert(std::filesystem::relative(entry.path(), folder).string());
    return names;
}

// One explained run: FILE written as `name` in a folder of its own, explained there with a
// temporary folder of its own too, and what both hold after it.
struct Explained {
    e2e::Finished run;
    std::vector<std::string> rows;  // standard output, by line
    std::set<std::string> folder;   // what the current folder holds after the run
    std::set<std::string> temporary;
    std::string file_after;  // FILE's bytes after the run
};

Explained explain(const std::string& answers, const std::string& name = "test.ans") {
    e2e::TempDir dir;
    std::filesystem::create_directory(dir.file("tmp"));
    dir.write(name, answers);
    Explained explained;
    explained.run = e2e::run_command(dir, {"env", "TMPDIR=" + dir.file("tmp"), e2e::binary(), "--explain", name});
    explained.rows = lines_of(explained.run.out);
    explained.temporary = entries(dir.file("tmp"));
    std::filesystem::remove(dir.file("tmp"));
    explained.folder = entries(dir.path());
    explained.file_after = dir.read(name);
    return explained;
}

// "12  'y'  " for line 12 of a file of `count` lines: what starts its row.
std::string row_start(std::size_t number, std::size_t count, const std::string& line) {
    const std::string digits = std::to_string(number);
    return std::string(std::to_string(count).size() - digits.size(), ' ') + digits + "  '" + line + "'  ";
}

// Every line of `answers` has its row, in order, showing the line; none is left unused.
void expect_every_line_explained(const Explained& explained, const std::string& answers, const std::string& name) {
    const std::vector<std::string> lines = lines_of(answers);
    ASSERT_GE(explained.rows.size(), lines.size()) << explained.run.out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string start = row_start(i + 1, lines.size(), lines[i]);
        ASSERT_THAT(explained.rows[i], StartsWith(start)) << name;
        const std::string what = explained.rows[i].substr(start.size());
        EXPECT_FALSE(what.empty()) << name << " line " << i + 1;
        EXPECT_THAT(what, testing::Not(StartsWith("not "))) << name << " line " << i + 1;
    }
}

void expect_nothing_written(const Explained& explained, const std::string& answers, const std::string& name) {
    EXPECT_EQ(explained.folder, (std::set<std::string>{name}));
    EXPECT_EQ(explained.temporary, std::set<std::string>{});
    EXPECT_EQ(explained.file_after, answers);
}

// The examples, every line explained by the question the run puts for it, the key part's lines
// by the item they key.
TEST(Explain, ListsEveryLineOfTheExamplesWithItsQuestion) {
    struct Case {
        std::string example;
        std::map<std::size_t, std::string> rows;  // what some rows say after the line
        std::string last;                         // the row after the lines, if any
    };
    const std::vector<Case> cases = {
        {"cells.ans",
         {{1,
           "What would you like to name the file where your test will be saved? / (For ease, you may want "
           "to save it in the format name.txt or name.doc)"},
          {3, "Please insert the following / Title of course"},
          {4, "Test topic"},
          {7, "Would you like a true/false section on this test?  Yes or no?"},
          {10, "What is the 2nd statement?"},
          {17, "Would you like to have another question? / Yes or No?"},
          {22, "How many lines do you want to be available in which to write the answer?"}},
         "The test ends here; the key part (--key) would start with: ANSWER KEY: TRUE/FALSE / An empty answer "
         "leaves an item without a key. / How many points is each statement worth? (0 for none)"},
        {"biology-with-key.ans",
         {{35, "Would you like another possible answer / Yes or No?"},
          {56, "What would you like to add?"},
          {62,
           "ANSWER KEY: TRUE/FALSE / An empty answer leaves an item without a key. / How many points is each "
           "statement worth? (0 for none)"},
          {64, "2. Animal cells have a cell wall. / Is it true or false? (T or F)"},
          {68,
           "2. Which process do plants use to make their food? / A. osmosis / B. photosynthesis / "
           "C. respiration / Which answer is right? (its label or number)"},
          {72, "3. vacuole / Which answer matches it? (its label or number)"},
          {74, "1. The jelly-like fluid inside a cell is called the / Which word or phrase completes it?"},
          {78, "2. Why do cells divide? / What is the right answer?"},
          {81,
           "2. Describe what happens to a red blood cell placed in pure water. / What should a good answer "
           "say?"}},
         ""},
    };
    for (const Case& c : cases) {
        const std::string answers = read_file(kSourceDir + "/examples/" + c.example);
        const Explained explained = explain(answers, c.example);
        EXPECT_EQ(explained.run.status, 0) << c.example;
        EXPECT_EQ(explained.run.err, "") << c.example;
        expect_every_line_explained(explained, answers, c.example);
        expect_nothing_written(explained, answers, c.example);
        const std::vector<std::string> lines = lines_of(answers);
        for (const auto& [number, what] : c.rows)
            EXPECT_EQ(explained.rows.at(number - 1), row_start(number, lines.size(), lines[number - 1]) + what);
        if (c.last.empty())
            EXPECT_EQ(explained.rows.size(), lines.size()) << c.example;
        else
            EXPECT_EQ(explained.rows.back(), c.last) << c.example;
    }
}

// The README shows the listing of examples/cells.ans as it is.
TEST(Explain, TheReadmeShowsTheListingOfCells) {
    const std::string readme = read_file(kSourceDir + "/README.md");
    const std::string opening = "```\n$ zuftest --explain cells.ans\n";
    const std::size_t from = readme.find(opening);
    ASSERT_NE(from, std::string::npos);
    const std::size_t start = from + opening.size();
    const std::string shown = readme.substr(start, readme.find("```\n", start) - start);
    const std::string answers = read_file(kSourceDir + "/examples/cells.ans");
    EXPECT_EQ(shown, explain(answers, "cells.ans").run.out);
}

// Refused lines get the report on them, and the line after answers the same question; a line
// the test has no use for, and a file that ends before the test does, say so.
TEST(Explain, NamesRefusedUnusedAndMissingLines) {
    struct Case {
        std::string name;
        std::string answers;
        std::vector<std::string> rows;  // the whole listing
    };
    const std::string essays = "t.txt\nn\nn\nn\nn\nn\nn\nn\ny\n";
    const std::vector<Case> cases = {
        {"a yes/no line refused, then the input ends",
         "t.txt\nmaybe\ny\nT\nTop\nD\nn\ny\nStatement\nA\n",
         {std::string(" 1  't.txt'  What would you like to name the file where your test will be saved? / ") +
              "(For ease, you may want to save it in the format name.txt or name.doc)",
          std::string(" 2  'maybe'  Would you like a header section on this test?  Yes or no? -- 'maybe' is not ") +
              "a yes/no answer; asked again",
          " 3  'y'  Would you like a header section on this test?  Yes or no?",
          " 4  'T'  Please insert the following / Title of course", " 5  'Top'  Test topic",
          " 6  'D'  Date information", " 7  'n'  Would you like a test directions section on this test?  Yes or no?",
          " 8  'y'  Would you like a true/false section on this test?  Yes or no?",
          " 9  'Statement'  What is the 1st statement?",
          "10  'A'  Would you like to add another true/false statement? -- 'A' is not a yes/no answer; asked again",
          std::string("The test is not finished; the next line would answer: Would you like to add another ") +
              "true/false statement?"}},
        {"number lines refused whole and in part, and lines left over",
         essays + "five\nfour 1\nQ\nn\nx3\n3\n0\na key\nleft over\n\n",
         {std::string("10  'five'  How many essay questions would you like to have on this test? -- 'five' is ") +
              "not a whole number from -32768 to 32767; asked again",
          std::string("11  'four 1'  How many essay questions would you like to have on this test? -- 'four' is ") +
              "not a whole number from -32768 to 32767; asked again",
          "12  'Q'  Please write in your essay question below. More space will be provided later if needed.",
          "13  'n'  Do you need more space to write your essay question? Yes or No?",
          std::string("14  'x3'  How many lines do you want to be available in which to write the answer? -- ") +
              "'x3' is not a whole number from -32768 to 32767; asked again",
          "15  '3'  How many lines do you want to be available in which to write the answer?",
          std::string("16  '0'  ANSWER KEY: ESSAY / An empty answer leaves an item without a key. / ") +
              "How many points is each essay question worth? (0 for none)",
          "17  'a key'  Q / What should a good answer say?", "18  'left over'  not used: the test ended before it",
          "19  ''  not used: the test ended before it"}},
        {"a first line that cannot name the test file",
         "\nn\n",
         {"1  ''  the test file's name -- '' is not a file name", "2  'n'  not read: the run stopped before it"}},
    };
    for (const Case& c : cases) {
        const Explained explained = explain(c.answers);
        EXPECT_EQ(explained.run.status, 0) << c.name;
        EXPECT_EQ(explained.run.err, "") << c.name;
        const std::vector<std::string> tail(
            explained.rows.end() - static_cast<std::ptrdiff_t>(std::min(c.rows.size(), explained.rows.size())),
            explained.rows.end());
        EXPECT_EQ(tail, c.rows) << c.name << ":\n" << explained.run.out;
        expect_nothing_written(explained, c.answers, "test.ans");
    }
}

// The test file that the first line names is made in the private folder, wherever the name
// points; a line shown safely.
TEST(Explain, WritesNothingWhereTheFirstLineNamesAFolder) {
    e2e::TempDir outside;
    const std::string target = outside.file("made.txt");
    const std::string answers = target + "\ny\nA\x1b[31m\tB\nT\nD\nn\nn\nn\nn\nn\nn\nn\n";
    const Explained explained = explain(answers);
    EXPECT_EQ(explained.run.status, 0);
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(entries(outside.path()), std::set<std::string>{});
    expect_nothing_written(explained, answers, "test.ans");
    ASSERT_GE(explained.rows.size(), 3U);
    EXPECT_EQ(explained.rows[0].substr(0, target.size() + 6), " 1  '" + target + "'");
    EXPECT_EQ(explained.rows[2], " 3  'A^[[31m^IB'  Please insert the following / Title of course");

    // A name that can only be a folder stops the replay as it would stop the run, with its status.
    const std::string folder_named = "sub/\nn\n";
    const Explained stopped = explain(folder_named);
    EXPECT_EQ(stopped.run.status, 21);
    EXPECT_EQ(stopped.run.err, "");
    ASSERT_EQ(stopped.rows.size(), 3U) << stopped.run.out;
    EXPECT_EQ(stopped.rows[1], "2  'n'  not read: the run stopped before it");
    EXPECT_EQ(stopped.rows[2], "The run stops here: zuftest: cannot create 'sub/': Is a directory");
    expect_nothing_written(stopped, folder_named, "test.ans");
}

// A last line that a killed run left cut short at a page's end is never replayed: it is listed
// as not read, with the run's report on it.
TEST(Explain, ListsALineCutShortAsNotRead) {
    std::string answers = "t.txt\nn\nn\ny\n";
    while (answers.size() < 4096 - 250) answers += std::string(200, 'S') + "\ny\n";
    const std::string torn(4096 - answers.size(), 'x');
    answers += torn;
    const Explained explained = explain(answers);
    EXPECT_EQ(explained.run.status, 0);
    ASSERT_GE(explained.rows.size(), 2U);
    EXPECT_EQ(explained.rows[explained.rows.size() - 2],
              "43  '" + torn + "'  not read: '" + torn + "' was cut short when a run was stopped; asked again");
    EXPECT_EQ(explained.rows.back(),
              "The test is not finished; the next line would answer: What is the 20th statement?");
    expect_nothing_written(explained, answers, "test.ans");
}

// A FILE that cannot be read is refused as --answers refuses one, and is not made.
TEST(Explain, RefusesAFileThatCannotBeRead) {
    e2e::TempDir dir;
    std::filesystem::create_directory(dir.file("folder"));
    const std::map<std::string, std::string> cases = {
        {"missing.ans", "zuftest: cannot open 'missing.ans': No such file or directory\n"},
        {"folder", "zuftest: cannot open 'folder': it is no regular file\n"},
    };
    for (const auto& [name, line] : cases) {
        const e2e::Finished run = e2e::run_command(dir, {e2e::binary(), "--explain", name});
        EXPECT_EQ(run.status, 2) << name;
        EXPECT_EQ(run.out, "") << name;
        EXPECT_EQ(run.err, line) << name;
    }
    EXPECT_EQ(entries(dir.path()), std::set<std::string>{"folder"});
}

// --explain takes a file name and goes with no answers file.
TEST(Explain, OptionErrors) {
    e2e::TempDir dir;
    const std::map<std::vector<std::string>, std::string> cases = {
        {{"--explain="}, "zuftest: option '--explain' needs a file name\n"},
        {{"--explain"}, "zuftest: option '--explain' needs an argument\n"},
        {{"--explain", "a.ans", "-a", "b.ans"}, "zuftest: option '--explain' cannot be used with '--answers'\n"},
    };
    for (const auto& [arguments, line] : cases) {
        std::vector<std::string> command = {e2e::binary()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const e2e::Finished run = e2e::run_command(dir, command);
        EXPECT_EQ(run.status, 2) << arguments.front();
        EXPECT_EQ(run.err, line + "Try 'zuftest --help'.\n") << arguments.front();
    }
    EXPECT_EQ(entries(dir.path()), std::set<std::string>{});
}

}  // namespace
