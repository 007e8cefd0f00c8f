// Installation: the test build installed into a fresh prefix holds the program, its man page,
// the user's README (not the notes on building from the sources), the changelog and the
// examples, and the installed program runs from any folder. The man page formats with no
// warning and names the program's version.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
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

// Every file and folder under root, as paths relative to it, in order.
std::set<std::string> tree_of(const std::string& root) {
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        paths.insert(std::filesystem::relative(entry.path(), root).string());
    return paths;
}

// As make install and make uninstall run it, into a prefix where a folder of the install's
// exists already with a file of its own: the uninstall leaves exactly what was there before.
TEST(Install, PutsTheProgramAndTheUsersDocumentsUnderThePrefixAndTheProgramRuns) {
    e2e::TempDir root;
    const e2e::Finished made = e2e::run_command(root, {"sh", "-c", "mkdir -p usr/share/man && : > usr/share/man/keep"});
    ASSERT_EQ(made.status, 0) << made.err;
    const std::set<std::string> before = tree_of(root.path());
    const e2e::Finished install =
        e2e::run_command(root, {kSourceDir + "/scripts/install.sh", ZUFTEST_BUILD_DIR, root.file("usr")}, {}, 60000);
    ASSERT_EQ(install.status, 0) << install.out << install.err;
    const std::string prefix = root.file("usr/");

    const std::string program = prefix + "bin/zuftest";
    namespace fs = std::filesystem;
    EXPECT_NE(fs::status(program).permissions() & fs::perms::others_exec, fs::perms::none);
    EXPECT_EQ(read_file(prefix + "share/man/man1/zuftest.1"), read_file(kSourceDir + "/doc/zuftest.1"));
    for (const char* example : {"biology.ans", "biology.txt", "cells.ans", "cells.txt"})
        EXPECT_EQ(read_file(prefix + "share/doc/zuftest/examples/" + example),
                  read_file(kSourceDir + "/examples/" + example))
            << example;
    EXPECT_EQ(read_file(prefix + "share/doc/zuftest/CHANGELOG.md"), read_file(kSourceDir + "/CHANGELOG.md"));
    // Outside /usr, zsh looks in site-functions.
    for (const auto& [installed, source] : {std::pair{"share/bash-completion/completions/zuftest", "zuftest.bash"},
                                            std::pair{"share/zsh/site-functions/_zuftest", "_zuftest"},
                                            std::pair{"share/fish/vendor_completions.d/zuftest.fish", "zuftest.fish"}})
        EXPECT_EQ(read_file(prefix + installed), read_file(kSourceDir + "/completions/" + source)) << installed;

    const std::string readme = read_file(prefix + "share/doc/zuftest/README.md");
    const std::string source_readme = read_file(kSourceDir + "/README.md");
    EXPECT_EQ(readme.substr(0, readme.find("\n## ")), source_readme.substr(0, source_readme.find("\n## ")));
    for (const char* user_part : {"\n## Options\n", "\n## Using it\n", "| Ctrl+U |", "\n## Exit statuses\n",
                                  "| 128 + n |", "\n## Answer files\n"})
        EXPECT_NE(readme.find(user_part), std::string::npos) << user_part;
    for (const char* developer_part : {"\n## Set-up\n", "make test", "\n## Layout\n", "CONTRIBUTING.md"})
        EXPECT_EQ(readme.find(developer_part), std::string::npos) << developer_part;

    e2e::TempDir elsewhere;
    const e2e::Finished version = e2e::run_command(elsewhere, {program, "--version"});
    EXPECT_EQ(version.status, 0) << version.err;
    EXPECT_EQ(version.out, "zuftest " ZUFTEST_VERSION "\n");

    const e2e::Finished run = e2e::run_command(elsewhere, {program}, "t.txt\ny\nA\nB\nC\n" + flow::decline_from(1));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(elsewhere.read("t.txt"), "A" + std::string(68, ' ') + "C\r\nB\r\n \r\n \r\n");
    EXPECT_EQ(elsewhere.read(flow::kDirections), e2e::default_directions());

    const e2e::Finished uninstall =
        e2e::run_command(root, {kSourceDir + "/scripts/uninstall.sh", ZUFTEST_BUILD_DIR}, {}, 60000);
    ASSERT_EQ(uninstall.status, 0) << uninstall.out << uninstall.err;
    EXPECT_EQ(tree_of(root.path()), before);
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
