// The man page formats with no warning and names the program's version.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "harness/harness.hpp"

namespace {

const std::string kSourceDir = ZUFTEST_SOURCE_DIR;

std::string read_file(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    EXPECT_TRUE(f) << "cannot read " << path;
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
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
