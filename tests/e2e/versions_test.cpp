// Shuffled versions: the options that ask for them and their usage errors, the versions and
// their keys written beside the test file, and their rebuild from an answers file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "flow.hpp"
#include "harness/harness.hpp"
#include "support/case_name.hpp"

namespace {

const std::string kHint = "Try 'zuftest --help'.\n";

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

void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

const std::string kCount = " (a whole number from 2 to 26)\n";
const std::string kSeed = " (a whole number from 0 to 18446744073709551615)\n";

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
    const e2e::Finished run = e2e::run_command(dir, command(c.args), "t.txt\n" + flow::decline_from(0));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err + kHint);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

INSTANTIATE_TEST_SUITE_P(CommandLines, VersionsUsage, testing::ValuesIn(kUsageErrors), support::CaseName());

}  // namespace
