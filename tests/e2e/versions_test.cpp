// Shuffled versions: the options that ask for them and their usage errors, the versions and
// their keys written beside the test file, and their rebuild from an answers file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "flow.hpp"
#include "harness/harness.hpp"
#include "support/case_name.hpp"

namespace {

// Runs the program in fresh temporary directories and checks its exit status, its two output
// streams and the files it leaves. A test's options go through command(), which puts the program's
// path first, while the terminal test hands them straight to a Session. Expected bytes come from
// the examples folder through example(), with key_with_seed() adding the line that a stored key
// lacks, or from an earlier run whose files a second run has to repeat. Typed answers reach the
// program as one string on its standard input, or from an answers file named with -a.
const std::string kHint = "Try 'zuftest --help'.\n";

// Builds the complete argument list with the program first: {"--help"} becomes two elements, the
// binary's path and the option.
std::vector<std::string> command(const std::vector<std::string>& args) {
    std::vector<std::string> all{e2e::binary()};
    all.insert(all.end(), args.begin(), args.end());
    return all;
}

struct UsageCase {
    std::string name;
    std::vector<std::string> args;
    std::string err;  // the line on standard error, before the hint
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name on a
// failure instead of the struct's raw bytes.
void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

// The tail ends the message's line, so that kHint can follow on a line of its own. Both tails
// stand before the table because its rows join them into their texts while the file's constants
// are initialized, in order of definition.
const std::string kCount = " (a whole number from 2 to 26)\n";
// The upper limit is 2^64 - 1, the largest unsigned 64-bit number; SeedTooLarge asks for exactly
// one more.
const std::string kSeed = " (a whole number from 0 to 18446744073709551615)\n";

// The counts 1 and 27 lie just outside the range 2 to 26. SeedNegative puts --seed before
// --versions and still expects the complaint about the value, so the order of the two must not
// turn it into "works only with". FirstOfThemNamed gives two options that lack --versions and
// expects one message, about the one that comes first.
const UsageCase kUsageErrors[] = {
    {"SeedAlone", {"--seed", "7"}, "zuftest: option '--seed' works only with '--versions'\n"},
    {"ShuffleAlone", {"--shuffle=items"}, "zuftest: option '--shuffle' works only with '--versions'\n"},
    {"FirstOfThemNamed",
     {"--shuffle", "all", "--seed=1"},
     "zuftest: option '--shuffle' works only with '--versions'\n"},
    {"OneVersion", {"--versions", "1"}, "zuftest: invalid argument '1' for '--versions'" + kCount},
    {"TooManyVersions", {"--versions=27"}, "zuftest: invalid argument '27' for '--versions'" + kCount},
    {"CountWithASign", {"--versions=+3"}, "zuftest: invalid argument '+3' for '--versions'" + kCount},
    {"CountWithText", {"--versions", "3x"}, "zuftest: invalid argument '3x' for '--versions'" + kCount},
    {"CountEmpty", {"--versions="}, "zuftest: invalid argument '' for '--versions'" + kCount},
    {"CountMissing", {"--versions"}, "zuftest: option '--versions' needs an argument\n"},
    {"ShuffleWord",
     {"--versions=3", "--shuffle=Items"},
     "zuftest: invalid argument 'Items' for '--shuffle' (items, answers or all)\n"},
    {"SeedTooLarge",
     {"--versions=3", "--seed", "18446744073709551616"},
     "zuftest: invalid argument '18446744073709551616' for '--seed'" + kSeed},
    {"SeedNegative", {"--seed=-1", "--versions=3"}, "zuftest: invalid argument '-1' for '--seed'" + kSeed},
    {"SeedInHex", {"--versions=3", "--seed=0x10"}, "zuftest: invalid argument '0x10' for '--seed'" + kSeed},
};

class VersionsUsage : public testing::TestWithParam<UsageCase> {};

TEST_P(VersionsUsage, IsRefusedBeforeAnythingIsTouched) {
    const UsageCase& c = GetParam();
    e2e::TempDir dir;
    // The input would carry a complete run, a file name and a refusal of the offers, so a program
    // that overlooked the bad option would go on and create t.txt instead of stopping for want of
    // input.
    const e2e::Finished run = e2e::run_command(dir, command(c.args), "t.txt\n" + flow::decline_from(0));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err + kHint);
    // The directory starts without the directions file, which a first run creates, so an empty
    // directory also shows that the program stopped before that step.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

INSTANTIATE_TEST_SUITE_P(CommandLines, VersionsUsage, testing::ValuesIn(kUsageErrors), support::CaseName());

TEST(VersionsHelp, NamesTheOptions) {
    e2e::TempDir dir;
    const e2e::Finished run = e2e::run_command(dir, command({"--help"}));
    // EXPECT lets the loop go on after a miss, so one run reports the whole list of parts absent
    // from the help text.
    for (const char* part : {"--versions=N", "--shuffle=WHAT", "--seed=S", "bio-A-key.txt"})
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
}

// Binary mode keeps the carriage returns, which the byte comparisons depend on. A file that cannot
// be opened is reported through EXPECT, since ASSERT cannot be used in a function that returns a
// value; the caller then gets an empty string.
std::string example(const std::string& name) {
    std::ifstream f(std::string(ZUFTEST_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
    EXPECT_TRUE(f) << name;
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The biology test with the key lines after its answers; it names biology.txt.
const std::string kKeyedAnswers = "biology-with-key.ans";
const std::vector<std::string> kVersionFiles{"biology-A.txt", "biology-A-key.txt", "biology-B.txt",
                                             "biology-B-key.txt"};

// The typed test's key names the seed of the versions, on the line after its title.
std::string key_with_seed(const std::string& key, const std::string& seed) {
    // The key passed in has to hold this title line. The new line goes in right behind the title's
    // 12 bytes, ten characters and the line end, and pushes the rest of the key down.
    const std::string title = "ANSWER KEY\r\n";
    std::string out = key;
    out.insert(out.find(title) + title.size(), "Seed: " + seed + "\r\n");
    return out;
}

// The examples: the biology test in two versions with their keys, from its answers file
// replayed and piped.
TEST(VersionsExample, IsTheBiologyTestInTwoVersions) {
    const std::string answers = example(kKeyedAnswers);
    const std::vector<std::string> options{"--key", "--versions", "2", "--seed", "61"};
    for (const bool piped : {false, true}) {
        SCOPED_TRACE(piped ? "piped" : "replayed");
        e2e::TempDirWithDirections dir;
        std::vector<std::string> args = options;
        if (!piped) {
            dir.write("bio.ans", answers);
            args.insert(args.end(), {"-a", "bio.ans"});
        }
        const e2e::Finished run = e2e::run_command(dir, command(args), piped ? answers : "");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(dir.read("biology.txt"), example("biology.txt"));
        EXPECT_EQ(dir.read("biology-key.txt"), key_with_seed(example("biology-key.txt"), "61"));
        for (const std::string& name : kVersionFiles) EXPECT_EQ(dir.read(name), example(name)) << name;
        if (!piped) {
            EXPECT_EQ(dir.read("bio.ans"), answers) << "something of the versions was recorded";
        }
    }
}

// Every file a run wrote is rebuilt from its answers file alone, with nothing typed.
TEST(VersionsRebuild, FromTheAnswersFileGivesTheSameFiles) {
    const std::vector<std::string> options{"--key", "--versions", "4", "--seed", "7", "-a", "bio.ans"};
    const std::vector<std::string> written{"biology.txt",   "biology-key.txt",   "biology-A.txt", "biology-A-key.txt",
                                           "biology-B.txt", "biology-B-key.txt", "biology-C.txt", "biology-C-key.txt",
                                           "biology-D.txt", "biology-D-key.txt"};
    e2e::TempDirWithDirections typed;
    ASSERT_EQ(e2e::run_command(typed, command(options), example(kKeyedAnswers)).status, 0);
    EXPECT_EQ(typed.read("bio.ans"), example(kKeyedAnswers));

    e2e::TempDir rebuilt;
    rebuilt.write("bio.ans", typed.read("bio.ans"));
    const e2e::Finished run = e2e::run_command(rebuilt, command(options), "");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    for (const std::string& name : written) EXPECT_EQ(rebuilt.read(name), typed.read(name)) << name;
    EXPECT_EQ(rebuilt.read("bio.ans"), typed.read("bio.ans"));
}

// Without --seed the seed is drawn and named at the end; given back, it makes the same
// versions, whichever way --versions is written.
TEST(VersionsSeed, DrawnIsNamedAndMakesTheSameVersionsAgain) {
    const std::string answers = example("biology.ans");
    e2e::TempDir drawn;
    const e2e::Finished first = e2e::run_command(drawn, command({"--versions", "3"}), answers);
    EXPECT_EQ(first.status, 0);
    // The match holds iterators into first.err, so that string has to outlive the use of seed[1]
    // below.
    std::smatch seed;
    // regex_match has to cover the whole of standard error, so one more line beside the note fails
    // the test. ASSERT guards the later use of the captured digits.
    ASSERT_TRUE(
        std::regex_match(first.err, seed, std::regex("zuftest: the versions were shuffled with --seed ([0-9]+)\n")))
        << first.err;
    // No --key was given, so neither the test nor its versions may have a key file.
    EXPECT_FALSE(drawn.exists("biology-key.txt"));
    EXPECT_FALSE(drawn.exists("biology-A-key.txt"));

    e2e::TempDir again;
    const e2e::Finished second = e2e::run_command(again, command({"--versions=3", "--seed=" + seed[1].str()}), answers);
    EXPECT_EQ(second.status, 0);
    // A seed that was given is not announced again.
    EXPECT_EQ(second.err, "");
    for (const char* name : {"biology-A.txt", "biology-B.txt", "biology-C.txt"})
        EXPECT_EQ(again.read(name), drawn.read(name)) << name;
    // Three versions use the letters A to C; D would be a fourth.
    EXPECT_FALSE(again.exists("biology-D.txt"));
}

// On a terminal too: the note comes after the run, when the screen is the shell's again, and
// names the seed that the keys name.
TEST(VersionsSeed, DrawnIsNamedOnATerminalAfterTheRun) {
    e2e::TempDirWithDirections dir;
    dir.write("bio.ans", example(kKeyedAnswers));
    e2e::Session s(dir, 25, 80, {"--key", "--versions", "2", "-a", "bio.ans"});
    ASSERT_TRUE(s.wait_for("<-Press any key to quit->", 10000)) << s.screen();
    s.send("q");
    ASSERT_EQ(s.wait_exit(), 0) << s.screen();
    std::smatch seed;
    const std::string output = s.output();
    ASSERT_TRUE(std::regex_search(output, seed, std::regex("zuftest: the versions were shuffled with --seed ([0-9]+)")))
        << s.screen();
    EXPECT_GT(static_cast<std::size_t>(seed.position(0)), output.find("<-Press any key to quit->"))
        << "the note came before the farewell";
    for (const char* key : {"biology-key.txt", "biology-A-key.txt", "biology-B-key.txt"})
        EXPECT_NE(dir.read(key).find("Seed: " + seed[1].str() + "\r\n"), std::string::npos) << key;
    EXPECT_EQ(s.mode().c_lflag, s.initial_mode().c_lflag);
}

// A version asks no question: an existing file is kept as NAME~; a folder in its place is found
// as the test file's name is chosen.
TEST(VersionsFiles, ReplaceWhatIsThereOrHaveTheNameAskedAgain) {
    const std::string answers = example("biology.ans");
    const std::vector<std::string> options{"--versions", "2", "--seed", "61"};
    {
        e2e::TempDir dir;
        dir.write("biology-A.txt", "older\n");
        const e2e::Finished run = e2e::run_command(dir, command(options), answers);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(dir.read("biology-A.txt~"), "older\n");
        EXPECT_EQ(dir.read("biology-A.txt").substr(0, 11), "Version A\r\n");
    }
    // A folder where a version would go has the test file's name asked for again.
    e2e::TempDir dir;
    ASSERT_EQ(mkdir(dir.file("x-B.txt").c_str(), 0755), 0);
    const e2e::Finished run = e2e::run_command(dir, command(options), "x.txt\n" + answers);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err,
              "zuftest: input line 1: 'x.txt' would have a file written beside it over the folder 'x-B.txt'; "
              "asked again\n");
    EXPECT_FALSE(dir.exists("x.txt"));
    EXPECT_FALSE(dir.exists("x-A.txt"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("x-B.txt")));
    EXPECT_TRUE(dir.exists("biology-B.txt"));
}

// The test file's name is refused, and asked for again, when one of its versions or their
// keys would be the answers file.
TEST(VersionsFiles, AreNeverTheAnswersFile) {
    struct Case {
        std::vector<std::string> options;
        std::string answers_file;
        bool refused;
    };
    for (const Case& c :
         {Case{{"--versions", "2", "--key"}, "t-B-key.txt", true}, Case{{"--versions", "2"}, "t-B-key.txt", false},
          Case{{"--versions", "2", "--key"}, "t-C-key.txt", false},
          Case{{"--versions", "3", "--shuffle=items"}, "t-C.txt", true}}) {
        SCOPED_TRACE(c.answers_file + (c.refused ? " refused" : " taken"));
        e2e::TempDirWithDirections dir;
        std::vector<std::string> args = c.options;
        args.insert(args.end(), {"--answers", c.answers_file});
        const e2e::Finished run = e2e::run_command(dir, command(args), "t.txt\nu.txt\n" + flow::decline_from(0));
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(dir.exists("t.txt"), !c.refused);
        EXPECT_EQ(dir.exists("u.txt"), c.refused);
    }
}
}  // namespace
