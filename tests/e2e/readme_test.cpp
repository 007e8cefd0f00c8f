// The README's examples, followed literally: every block that makes a folder and runs the
// program, run one after another in one shell, as a reader copies them. Each writes in a folder
// of its own the files the README says it writes, the same bytes as those in examples/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "harness/harness.hpp"

namespace {

const std::string kSourceDir = ZUFTEST_SOURCE_DIR;

std::string read_file(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    EXPECT_TRUE(f) << "cannot read " << path;
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The README's fenced blocks that make a folder of their own and run zuftest in it, joined as
// one script.
std::string example_blocks(const std::string& readme) {
    std::string script;
    std::size_t at = 0;
    for (;;) {
        const std::size_t open = readme.find("\n```\n", at);
        if (open == std::string::npos) break;
        const std::size_t close = readme.find("\n```\n", open + 5);
        if (close == std::string::npos) break;
        const std::string block = readme.substr(open + 5, close - open - 4);
        if (block.starts_with("mkdir ") && block.find("zuftest ") != std::string::npos) script += block;
        at = close + 5;
    }
    return script;
}

// What each example's folder must hold, as the README says.
const std::map<std::string, std::vector<std::string>> kWritten = {
    {"try-answers", {"biology.txt", "cells.txt"}},
    {"try-key", {"biology.txt", "biology-key.txt"}},
    {"try-versions", {"biology.txt", "biology-A.txt", "biology-B.txt", "biology-A-key.txt", "biology-B-key.txt"}},
    {"try-exports", {"biology.txt", "biology-key.txt", "biology.gift", "biology.xml"}},
    {"try-print", {"biology.txt", "biology-key.txt", "biology.html", "biology-key.html"}},
    {"try-import", {"moodle.txt", "moodle-key.txt", "moodle.ans"}},
};

TEST(Readme, ExamplesRunOneAfterAnotherInOneShell) {
    const std::string examples = kSourceDir + "/examples/";
    std::string script = example_blocks(read_file(kSourceDir + "/README.md"));
    // The installed examples are the source tree's.
    script = replaced(script, "/usr/share/doc/zuftest/examples/", examples);
    script = replaced(script, "../examples/", examples);
    // The print example's PDF needs a browser: only the pages are checked here.
    std::string runnable;
    for (std::size_t at = 0; at < script.size();) {
        const std::size_t end = script.find('\n', at);
        const std::string line = script.substr(at, end - at + 1);
        if (!line.starts_with("chromium")) runnable += line;
        at = end + 1;
    }
    e2e::TempDir dir;
    const std::string bin = std::filesystem::path(e2e::binary()).parent_path().string();
    const e2e::Finished run =
        e2e::run_command(dir, {"bash", "-c", "set -eu\nexport PATH=" + bin + ":$PATH\n" + runnable}, {}, 30000);
    ASSERT_EQ(run.status, 0) << runnable << run.err;
    for (const auto& [folder, files] : kWritten) {
        ASSERT_TRUE(std::filesystem::is_directory(dir.file(folder))) << folder << " not made:\n" << runnable;
        for (const std::string& file : files)
            EXPECT_EQ(dir.read(folder + "/" + file), read_file(examples + file)) << folder << "/" << file;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("try-answers/try-key"))) << "an example's folder nests";
}

}  // namespace
