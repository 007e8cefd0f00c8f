// The test as data: the section writers, run in-process on answers none of which is refused,
// record a paper whose rendering is the very test file they wrote.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "layouts/render.hpp"
#include "support/in_process.hpp"
#include "support/temp_dir.hpp"

namespace {

std::string example(const std::string& name) {
    std::ifstream f(std::string(ZUFTEST_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
    EXPECT_TRUE(f) << name;
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The answers after the first line, which names the test file.
std::string offers_of(const std::string& answers) { return answers.substr(answers.find('\n') + 1); }

class ExampleAsData : public testing::TestWithParam<const char*> {};

TEST_P(ExampleAsData, RendersToItsTestFile) {
    const std::string answers = example(std::string(GetParam()) + ".ans");
    const support::TempDir dir;
    const support::CollectedTest collected = support::collect_test(dir.path(), offers_of(answers));
    EXPECT_FALSE(collected.input_ended);
    EXPECT_EQ(collected.errors, "");
    EXPECT_EQ(collected.test_file, example(answers.substr(0, answers.find('\n'))));
    EXPECT_EQ(layouts::render_test(collected.paper), collected.test_file);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleAsData, testing::Values("cells", "biology", "biology-with-key"));

// Tests at the edges of each kind's layout.
TEST(PaperAsData, RendersEdgeCasesAsTheWritersWroteThem) {
    const char* const cases[] = {
        // Every section declined: an empty test file.
        "n\nn\nn\nn\nn\nn\nn\nn\n",
        // An empty header; questions with no possible answers, with a negative count and with a
        // full row of three; a count of 0 matching sections.
        "y\n\n\n\nn\nn\ny\n\n0\ny\nq\n-1\ny\nq3\n3\na\nbbbbbbbbb\n\nn\ny\n0\nn\nn\nn\n",
        // Three matching sections whose columns end in either order; a long statement.
        ("n\nn\nn\nn\ny\n3\ns1\na1\ns2\na2\nn\nn\ns1\na1\ns2\na2\nn\ny\na3\ny\na4\nn\ns1\na1\ns2\na2\ny\nn\ns3\nn\n"
         "n\nn\nn\n"),  // one answer file, in two pieces
        // One essay question with two additions and no ruled line; then counts of 0 and of 3.
        "n\nn\nn\nn\nn\nn\nn\ny\n1\nCauses of\ny\nthe war\ny\n and peace\nn\n-2\n",
        "n\nn\nn\nn\nn\nn\nn\ny\n0\n",
        "n\nn\nn\nn\nn\nn\nn\ny\n3\nq1\nn\n1\n\nn\n0\nq3\nn\n2\n",
        // Completion and short answers with empty texts; a directions section alone.
        "n\ny\nn\nn\nn\ny\n\ny\nx\nn\ny\n\ny\n\nn\nn\n",
    };
    const support::TempDir dir;
    for (const char* answers : cases) {
        SCOPED_TRACE(answers);
        const support::CollectedTest collected = support::collect_test(dir.path(), answers);
        ASSERT_FALSE(collected.input_ended);
        ASSERT_EQ(collected.errors, "");
        EXPECT_EQ(layouts::render_test(collected.paper), collected.test_file);
    }
}

// A version is the test under one more line.
TEST(PaperAsData, AVersionBeginsWithItsLetter) {
    const support::TempDir dir;
    support::CollectedTest collected = support::collect_test(dir.path(), "n\ny\nn\nn\nn\nn\nn\nn\n");
    collected.paper.version = 'C';
    EXPECT_EQ(layouts::render_test(collected.paper), "Version C\r\n" + collected.test_file);
}

}  // namespace
