// Points on every rendering that shows or gives them: the key file, the print view's test and
// key pages, and the Moodle XML grades. One point is worded as one, and the largest sums a
// test can give are written whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/moodle_xml.hpp"
#include "layouts/html_page.hpp"
#include "layouts/render.hpp"

namespace {

using paper::Paper;

// What each rendering of one paper writes.
struct Renderings {
    std::string key_file;
    std::string test_page;
    std::string key_page;
    std::string xml;
};

Renderings render_all(const Paper& p) {
    return {layouts::render_key(p), layouts::render_html(p, layouts::PageOptions{}),
            layouts::render_html_key(p, layouts::PageOptions{}), exchange::render_moodle_xml(p).bytes};
}

void expect_holds(const std::string& rendering, const std::vector<std::string>& pieces, const char* what) {
    for (const std::string& piece : pieces)
        EXPECT_NE(rendering.find(piece), std::string::npos) << what << ": " << piece;
}

TEST(Points, OnePointIsWordedAsOneOnEveryRendering) {
    Paper p;
    p.true_false = paper::Section<paper::TrueFalseStatement>{"Mark each.", {{"The sky is blue.", true}}, 1};
    const Renderings r = render_all(p);
    expect_holds(r.key_file, {"TRUE/FALSE: 1 point each, 1 point\r\n", "1. True (1 point)\r\n", "TOTAL: 1 point\r\n"},
                 "key file");
    expect_holds(r.test_page, {"<span class=\"score\">/ 1</span>", "1 point each, 1 point</span>"}, "test page");
    expect_holds(r.key_page, {"TOTAL: 1 point</p>", "1 point each, 1 point</span>"}, "key page");
    expect_holds(r.xml, {"<defaultgrade>1</defaultgrade>"}, "Moodle XML");
    for (const std::string* rendering : {&r.key_file, &r.test_page, &r.key_page})
        EXPECT_EQ(rendering->find("1 points"), std::string::npos) << *rendering;
}

// One of several matching sections worth one point, and the sections' heads that say so.
TEST(Points, OnePointMatchingSectionIsWordedAsOne) {
    Paper p;
    p.matching = paper::Section<paper::MatchingSection>{
        "Match them.", {{{"cat"}, {"feline", "canine"}, {0}}, {{"dog", "cow"}, {"canine", "bovine"}, {0, 1}}}, 1};
    const Renderings r = render_all(p);
    expect_holds(r.key_file,
                 {"MATCHING: 1 point each, 3 points\r\n", "Section 1: 1 point\r\n", "Section 2: 2 points\r\n",
                  "TOTAL: 3 points\r\n"},
                 "key file");
    expect_holds(r.key_page,
                 {"Section 1:</span><span class=\"points\">1 point</span>",
                  "Section 2:</span><span class=\"points\">2 points</span>", "TOTAL: 3 points</p>"},
                 "key page");
    expect_holds(r.test_page, {"1 point each, 1 point</span>", "1 point each, 2 points</span>", "/ 3</span>"},
                 "test page");
    expect_holds(r.xml, {"<defaultgrade>1</defaultgrade>", "<defaultgrade>2</defaultgrade>"}, "Moodle XML");
}

// 66,000 statements at 32,767 points each come to 2,162,622,000 points, past the largest int.
TEST(Points, SumsPastTheLargestIntAreWrittenWhole) {
    constexpr std::size_t kStatements = 66'000;
    paper::MatchingSection section;
    section.statements.assign(kStatements, "statement");
    section.answers = {"yes", "no"};
    section.keys.assign(kStatements, std::size_t{0});
    Paper p;
    p.matching = paper::Section<paper::MatchingSection>{"Match them.", {section, section}, 32'767};
    const Renderings r = render_all(p);
    const std::string each = "32767 points each, 4325244000 points";
    expect_holds(r.key_file,
                 {"MATCHING: " + each + "\r\n", "Section 2: 2162622000 points\r\n", "TOTAL: 4325244000 points\r\n"},
                 "key file");
    expect_holds(r.key_page, {each, "<span class=\"points\">2162622000 points</span>", "TOTAL: 4325244000 points</p>"},
                 "key page");
    expect_holds(r.test_page, {"32767 points each, 2162622000 points", "/ 4325244000</span>"}, "test page");
    // Moodle cannot store a grade of 100000 or more, so the XML leaves such a section out and
    // its line names the grade whole.
    EXPECT_EQ(r.xml.find("<defaultgrade>-"), std::string::npos);
    const exchange::Export xml = exchange::render_moodle_xml(p);
    ASSERT_EQ(xml.left_out.size(), 2u);
    EXPECT_EQ(xml.left_out[1],
              "matching section 2 left out: its grade, 2162622000, is more than Moodle can hold (99999)");
}

}  // namespace
