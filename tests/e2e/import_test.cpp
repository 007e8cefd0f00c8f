// --import=BANK from the built program: the tests it writes with --key --gift --moodle-xml come
// back from their own GIFT and XML files byte for byte where the format carries everything; the
// answers a bank gives are recorded as typed with -a, so that the answers file alone rebuilds
// the test; what a bank cannot carry is named, and a bank that cannot be used is refused
// before anything is shown.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "harness/harness.hpp"
#include "support/case_name.hpp"

namespace {

using testing::HasSubstr;

constexpr int kUsageStatus = 2;
constexpr int kLeftOutStatus = 3;

std::string example(const std::string& name) {
    std::ifstream f(std::string(ZUFTEST_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
    EXPECT_TRUE(f) << name;
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::vector<std::string> zuftest(const std::vector<std::string>& args) {
    std::vector<std::string> command{e2e::binary()};
    command.insert(command.end(), args.begin(), args.end());
    return command;
}

std::string lines(const std::vector<std::string>& each) {
    std::string out;
    for (const std::string& line : each) out += line + "\n";
    return out;
}

// A test as typed with its key (the name "t.txt" first), and which of its exports give it back
// whole: GIFT keeps no points (each comes back as 1) and no essay lines (each comes back as 10).
struct RoundTrip {
    std::string name;
    std::string answers;
    bool through_gift;
    bool through_xml;
};

void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.name; }

// Every kind, plain texts, each item worth 1 point, the essay with the default lines.
const std::string kEveryKind =
    lines({"t.txt", "y", "Biology 101", "Cells", "", "y", "y", "Cells divide.", "y", "Plants are animals.", "n", "y",
           "Which is a cell part?", "3", "nucleus", "engine", "wheel", "y", "Which makes food?", "2", "chloroplast",
           "bone", "n", "y", "1", "chloroplast", "makes food", "mitochondrion", "releases energy", "y", "y", "vacuole",
           "stores water", "n", "y", "holds the cell together", "n", "y", "The jelly inside a cell is the", "y",
           "A cell without a nucleus is a", "n", "y", "Name a gas.", "n", "y", "2", "Explain osmosis.", "n", "10",
           "Explain diffusion.", "n", "10",
           // The key part.
           "1", "T", "F", "1", "1", "a", "1", "1", "2", "3", "1", "cytoplasm", "prokaryote", "1", "oxygen", "1",
           "Water moves.", ""});

// Texts that each format has to escape, or that a reader could take for its own syntax.
const std::string kHostile =
    lines({"t.txt", "y", "Math: {x} ~ = # \\ <b>", "A & B; \"quoted\" 'too'", "", "y", "y",
           "  Leading and trailing spaces  ", "y", "::name:: {T} // not a comment", "y", "[html]<i>not html</i> &amp;",
           "n", "y", "Which is 50%?", "3", "%50% of it", "[plain] marked", "  ~ = # { } : \\ ", "y", "Pick one ->", "2",
           "a->b", "// no comment", "n", "y", "1", "x = y {z}", "left -> right", "[b]", "  spaced answer", "n", "n",
           "y", "Caf\xC3\xA9 cr\xC3\xA8me costs 5 \xE2\x82\xAC, not", "n", "y", "What is <html>&nbsp;?", "n", "y", "1",
           std::string(254, 'e'), "y", " and it goes on: {#~=} & <p> " + std::string(200, 'f'), "n", "10",
           // The key part.
           "1", "t", "F", "T", "1", "C", "2", "1", "1", "2", "1", "  twelve {euros}  ", "1", "a tag: <html> & ~=#", "1",
           "[plain] & #### & ->"});

// Points other than 1, matching statements worth 2 each, essay lines (as many as Moodle's form
// offers): XML keeps them.
const std::string kPoints = lines(
    {"t.txt",  "n", "y", "y", "True?", "n", "y", "Two answers?", "2", "yes", "no", "n", "y", "1", "one", "first", "two",
     "second", "n", "n", "n", "n",     "y", "1", "Write.",       "n", "10",  "3",  "T", "4", "A", "2",   "1",     "2",
     "7",      ""});

// No header, an empty statement, texts as long as a line, two matching sections whose columns
// differ in length, an essay question grown by two additions, an essay without its key.
const std::string kEdges =
    lines({"t.txt", "n", "y", "y", "", "y", std::string(254, 'x'), "n", "n", "y", "2", "s one", "a one", "s two",
           "a two", "y", "n", "s three", "n", "t one", "b one", "t two", "b two", "n", "y", "b three", "n", "n", "n",
           "y", "1", std::string(254, 'q'), "y", std::string(254, 'r'), "y", "end.", "n", "10",
           // The key part.
           "1", "T", "F", "1", "1", "2", "1", "1", "2", "1", ""});

std::vector<RoundTrip> round_trips() {
    return {{"every_kind", kEveryKind, true, true},
            {"hostile_texts", kHostile, true, true},
            {"points_and_lines", kPoints, false, true},
            {"edge_cases", kEdges, true, true}};
}

class RoundTrips : public testing::TestWithParam<RoundTrip> {};

TEST_P(RoundTrips, GiveTheSameTestAndKeyBack) {
    const RoundTrip& c = GetParam();
    e2e::TempDir typed;
    e2e::put_default_directions(typed);
    const e2e::Finished made = e2e::run_command(typed, zuftest({"--key", "--gift", "--moodle-xml"}), c.answers);
    // GIFT leaves out a multiple-choice question with one possible answer.
    ASSERT_TRUE(made.status == 0 || (made.status == kLeftOutStatus && !c.through_gift)) << made.err;
    struct Through {
        std::string file;
        bool whole;
    };
    for (const Through& through : {Through{"t.gift", c.through_gift}, Through{"t.xml", c.through_xml}}) {
        SCOPED_TRACE(through.file);
        e2e::TempDir imported;
        e2e::put_default_directions(imported);
        imported.write("bank", typed.read(through.file));
        const e2e::Finished run = e2e::run_command(imported, zuftest({"--import=bank", "--key"}), "t.txt\n");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        if (!through.whole) {
            EXPECT_NE(imported.read("t-key.txt"), typed.read("t-key.txt"));
            continue;
        }
        EXPECT_EQ(imported.read("t.txt"), typed.read("t.txt"));
        EXPECT_EQ(imported.read("t-key.txt"), typed.read("t-key.txt"));
    }
}

INSTANTIATE_TEST_SUITE_P(Import, RoundTrips, testing::ValuesIn(round_trips()), support::CaseName());

// A bank of Moodle's own GIFT export, with what it cannot carry.
const std::string kBank =
    "// question: 0  name: Switch category to $course$/top/Biology/Cells\n"
    "$CATEGORY: $course$/top/Biology/Cells\n"
    "\n"
    "\n"
    "// question: 11  name: Cell walls\n"
    "::Cell walls::[html]<p>Animal cells have a cell wall.</p>{FALSE#Only plants.}\n"
    "\n"
    "// question: 12  name: Cell size\n"
    "::Cell size::[html]How big is a cell, in &micro;m?{#\n"
    "\t=10:5\n"
    "}\n"
    "\n"
    "::Cell parts::[html]Which are cell parts?{\n"
    "\t~%50%nucleus\n"
    "\t~%50%membrane\n"
    "\t~%-100%wheel\n"
    "}\n";

TEST(Import, RecordsItsAnswersSoThatTheAnswersFileRebuildsTheTest) {
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    dir.write("bank.txt", kBank);
    const e2e::Finished run =
        e2e::run_command(dir, zuftest({"--import=bank.txt", "--key", "-a", "bank.ans"}), "cells.txt\n");
    EXPECT_EQ(run.status, kLeftOutStatus);
    EXPECT_EQ(run.err,
              "zuftest: bank.txt: \"Cell size\" (numerical) left out: no such kind here\n"
              "zuftest: bank.txt: \"Cell parts\" (multiple answer) left out: more than one right answer\n");
    const std::string answers = lines({"cells.txt", "y", "Biology", "Cells", "", "y", "y",
                                       "Animal cells have a cell wall.", "n", "n", "n", "n", "n", "n", "1", "F"});
    EXPECT_EQ(dir.read("bank.ans"), answers);
    // Each answer stands after its prompt, as a replayed answers file's do.
    EXPECT_THAT(run.out, HasSubstr("Title of course   > Biology\n"));
    EXPECT_THAT(run.out, HasSubstr(" > Animal cells have a cell wall.\n"));

    e2e::TempDir again;
    e2e::put_default_directions(again);
    again.write("bank.ans", answers);
    const e2e::Finished rebuilt = e2e::run_command(again, zuftest({"--key", "-a", "bank.ans"}));
    EXPECT_EQ(rebuilt.status, 0) << rebuilt.err;
    EXPECT_EQ(again.read("cells.txt"), dir.read("cells.txt"));
    EXPECT_EQ(again.read("cells-key.txt"), dir.read("cells-key.txt"));
}

TEST(Import, RefusesWhatItCannotUseBeforeAnythingIsShown) {
    struct Case {
        std::string name;
        std::string bank;  // none written when empty and the name is "missing"
        std::vector<std::string> args;
        std::string err;
    };
    const std::string laughs =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [\n<!ENTITY a \"aaaaaaaaaa\">\n"
        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
        "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">\n<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">\n"
        "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">\n<!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">\n"
        "<!ENTITY h \"&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;\">\n<!ENTITY i \"&h;&h;&h;&h;&h;&h;&h;&h;&h;&h;\">\n"
        "]>\n<quiz><question type=\"essay\"><name><text>&i;</text></name></question></quiz>\n";
    const std::string external =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [\n<!ENTITY secret SYSTEM \"file:///etc/passwd\">\n]>\n"
        "<quiz><question type=\"essay\"><name><text>&secret;</text></name></question></quiz>\n";
    const std::string entity_refusal = ": an entity declared, which a question bank never needs: not read\n";
    const std::vector<Case> cases{
        {"missing", "", {"--import=none.txt"}, "zuftest: cannot read 'none.txt': No such file or directory\n"},
        {"empty", "\n\n", {"--import=bank"}, "zuftest: bank: no question in it to import\n"},
        {"descriptions only",
         "Just a text.\n\n// a comment\n",
         {"--import=bank"},
         "zuftest: bank: no question in it to import\n"},
        {"brace never closed",
         "::a::Q?{T}\n\n::b::Q?\n{=x\n~y\n",
         {"--import=bank"},
         "zuftest: bank line 4: '{' without its '}'\n"},
        {"name never closed",
         "Q?{T}\n\n\n::b Q?{T}\n",
         {"--import=bank"},
         "zuftest: bank line 4: '::' without its '::'\n"},
        {"broken XML",
         "<?xml version=\"1.0\"?>\n<quiz>\n<question type=\"essay\">\n</quiz>\n",
         {"--import=bank"},
         "zuftest: bank line 4: Opening and ending tag mismatch: question line 3 and quiz\n"},
        {"billion laughs", laughs, {"--import=bank"}, "zuftest: bank line 3" + entity_refusal},
        {"external entity", external, {"--import=bank"}, "zuftest: bank line 3" + entity_refusal},
        {"answers file with answers",
         "Q?{T}\n",
         {"--import=bank", "-a", "old.ans"},
         "zuftest: option '--import' needs an answers file without answers: old.ans holds some\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        e2e::TempDir dir;
        e2e::put_default_directions(dir);
        if (c.name != "missing") dir.write("bank", c.bank);
        dir.write("old.ans", "old.txt\n");
        const auto start = std::chrono::steady_clock::now();
        const e2e::Finished run = e2e::run_command(dir, zuftest(c.args), "t.txt\n");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        EXPECT_EQ(run.status, kUsageStatus);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(dir.exists("t.txt"));
        EXPECT_EQ(dir.read("old.ans"), "old.txt\n");
    }
}

// The bank of examples/ as Moodle's GIFT export writes it: the test, key and answers file beside
// it come from it, and the answers file alone gives them again.
TEST(ImportExample, GivesTheMoodleBanksTestAndAnswersFile) {
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    dir.write("moodle-bank.txt", example("moodle-bank.txt"));
    const e2e::Finished run =
        e2e::run_command(dir, zuftest({"--import=moodle-bank.txt", "--key", "-a", "moodle.ans"}), "moodle.txt\n");
    EXPECT_EQ(run.status, kLeftOutStatus);
    EXPECT_EQ(run.err,
              "zuftest: moodle-bank.txt: \"Cell size\" (numerical) left out: no such kind here\n"
              "zuftest: moodle-bank.txt: \"Cell parts\" (multiple answer) left out: more than one right answer\n");
    for (const std::string name : {"moodle.ans", "moodle.txt", "moodle-key.txt"})
        EXPECT_EQ(dir.read(name), example(name));

    e2e::TempDir again;
    e2e::put_default_directions(again);
    again.write("moodle.ans", example("moodle.ans"));
    const e2e::Finished rebuilt = e2e::run_command(again, zuftest({"--key", "-a", "moodle.ans"}));
    EXPECT_EQ(rebuilt.status, 0) << rebuilt.err;
    EXPECT_EQ(again.read("moodle.txt"), example("moodle.txt"));
    EXPECT_EQ(again.read("moodle-key.txt"), example("moodle-key.txt"));
}

// On a terminal the name is typed; every later answer comes from the bank, shown after its
// prompt, until the last key ends the run.
TEST(Import, AtATerminalTheNameIsTypedAndTheBankAnswersTheRest) {
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    dir.write("moodle-bank.txt", example("moodle-bank.txt"));
    e2e::Session s(dir, 25, 80, {"--import=moodle-bank.txt", "--key", "-a", "moodle.ans"});
    ASSERT_TRUE(s.wait_for(" > ")) << s.screen();
    s.send("moodle.txt\r");
    ASSERT_TRUE(s.wait_for("Press any key to quit")) << s.screen();
    s.send("x");
    EXPECT_EQ(s.wait_exit(), kLeftOutStatus);
    EXPECT_EQ(dir.read("moodle.txt"), example("moodle.txt"));
    EXPECT_EQ(dir.read("moodle-key.txt"), example("moodle-key.txt"));
    EXPECT_EQ(dir.read("moodle.ans"), example("moodle.ans"));
}

// The bank is read before the test file is chosen, but a test file or an output of the run
// never takes its place.
TEST(Import, TheTestFileAndTheFilesBesideItCannotBeTheBank) {
    e2e::TempDir dir;
    e2e::put_default_directions(dir);
    const std::string bank = "::q::Cells divide. {T}\n";
    dir.write("t.gift", bank);
    const e2e::Finished run =
        e2e::run_command(dir, zuftest({"--import=t.gift", "--gift", "--key"}), "t.gift\nt.txt\nu.txt\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err,
              "zuftest: input line 1: 't.gift' is the question bank, not a test file; asked again\n"
              "zuftest: input line 2: 't.txt' would have the question bank written beside it; asked again\n");
    EXPECT_THAT(run.out, HasSubstr("The test file cannot be the question bank."));
    EXPECT_EQ(dir.read("t.gift"), bank);
    EXPECT_TRUE(dir.exists("u.txt"));
    EXPECT_TRUE(dir.exists("u.gift"));
}

TEST(Import, TheOptionNeedsAFileName) {
    e2e::TempDir dir;
    const e2e::Finished run = e2e::run_command(dir, zuftest({"--import="}));
    EXPECT_EQ(run.status, kUsageStatus);
    EXPECT_THAT(run.err, HasSubstr("zuftest: option '--import' needs a file name\n"));
    const e2e::Finished bare = e2e::run_command(dir, zuftest({"--import"}));
    EXPECT_EQ(bare.status, kUsageStatus);
    EXPECT_THAT(bare.err, HasSubstr("zuftest: option '--import' needs an argument\n"));
}

}  // namespace
