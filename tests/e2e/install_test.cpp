// Installation: the test build installed into a fresh prefix holds the program, its man page
// and the README, and the installed program runs from any folder. The man page formats with
// no warning and names the program's version.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "flow.hpp"
#include "harness/harness.hpp"

namespace {

const std::string kSourceDir = ZUFTEST_SOURCE_DIR;

std::string read_file(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    EXPECT_TRUE(f) << "cannot read " << path;
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(Install, PutsTheProgramManPageAndReadmeUnderThePrefixAndTheProgramRuns) {
    e2e::TempDir prefix;
    const e2e::Finished install =
        e2e::run_command(prefix, {ZUFTEST_CMAKE, "--install", ZUFTEST_BUILD_DIR, "--prefix", prefix.path()}, {}, 60000);
    ASSERT_EQ(install.status, 0) << install.out << install.err;

    const std::string program = prefix.file("bin/zuftest");
    namespace fs = std::filesystem;
    EXPECT_NE(fs::status(program).permissions() & fs::perms::others_exec, fs::perms::none);
    EXPECT_EQ(prefix.read("share/man/man1/zuftest.1"), read_file(kSourceDir + "/doc/zuftest.1"));
    EXPECT_EQ(prefix.read("share/doc/zuftest/README.md"), read_file(kSourceDir + "/README.md"));

    e2e::TempDir elsewhere;
    const e2e::Finished version = e2e::run_command(elsewhere, {program, "--version"});
    EXPECT_EQ(version.status, 0) << version.err;
    EXPECT_EQ(version.out, "zuftest " ZUFTEST_VERSION "\n");

    const e2e::Finished run = e2e::run_command(elsewhere, {program}, "t.txt\ny\nA\nB\nC\n" + flow::decline_from(1));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(elsewhere.read("t.txt"), "A" + std::string(68, ' ') + "C\r\nB\r\n \r\n \r\n");
    EXPECT_EQ(elsewhere.read(flow::kDirections), e2e::default_directions());
}

TEST(ManPage, FormatsWithoutAWarningAndNamesTheVersion) {
    e2e::TempDir dir;
    const std::string page = kSourceDir + "/doc/zuftest.1";
    const e2e::Finished groff = e2e::run_command(dir, {ZUFTEST_GROFF, "-ww", "-z", "-man", page});
    EXPECT_EQ(groff.status, 0);
    EXPECT_EQ(groff.err, "");
    const std::string text = read_file(page);
    const std::string title = text.substr(0, text.find('\n'));
    EXPECT_NE(title.find("\"zuftest " ZUFTEST_VERSION "\""), std::string::npos) << title;
}

}  // namespace
