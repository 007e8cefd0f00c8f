// The readers of question banks, on tables of cases: HTML made plain, GIFT read by its rules
// (and refused with the line of its first fault), Moodle XML read without following anything
// outside the file, and a bank fitted to the kinds of a paper test.
#include "exchange/bank_reader.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "exchange/bank_answers.hpp"
#include "exchange/bank_paper.hpp"
#include "exchange/gift_reader.hpp"
#include "exchange/html_plain.hpp"
#include "exchange/moodle_xml_reader.hpp"
#include "support/case_name.hpp"

namespace {

using exchange::BankKind;
using exchange::BankQuestion;
using Lines = std::vector<std::string>;

struct HtmlCase {
    std::string name;
    std::string html;
    std::string text;
    bool picture = false;
    bool link = false;
};

class HtmlPlain : public testing::TestWithParam<HtmlCase> {};

TEST_P(HtmlPlain, KeepsTheTextAndSaysWhatIsLeftOut) {
    const HtmlCase& c = GetParam();
    const exchange::PlainText plain = exchange::plain_from_html(c.html);
    EXPECT_EQ(plain.text, c.text);
    EXPECT_EQ(plain.picture, c.picture);
    EXPECT_EQ(plain.link, c.link);
}

INSTANTIATE_TEST_SUITE_P(
    Readers, HtmlPlain,
    testing::Values(HtmlCase{"tags", "<p>Hello <b>world</b></p>", "Hello world"},
                    HtmlCase{"breaks_and_paragraphs", "one<br>two<br/>three</p><p>four", "one two three four"},
                    HtmlCase{"blanks_folded", "  a \n\t b  ", "a b"},
                    HtmlCase{"named_references", "caf&eacute; &amp; cr&egrave;me &lt;3 &hellip;",
                             "caf\xC3\xA9 & cr\xC3\xA8me <3 \xE2\x80\xA6"},
                    HtmlCase{"no_break_space", "5&nbsp;kg", "5\xC2\xA0kg"},
                    HtmlCase{"numbers", "&#233;&#xE9;&#X20AC;", "\xC3\xA9\xC3\xA9\xE2\x82\xAC"},
                    HtmlCase{"no_character", "&#0;&#xD800;&#99999999999;", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
                    HtmlCase{"no_reference", "a & b &bogus; &#x; &amp", "a & b &bogus; &#x; &amp"},
                    HtmlCase{"a_less_than_that_opens_nothing", "1 < 2 and 3 <= 4", "1 < 2 and 3 <= 4"},
                    HtmlCase{"quoted_greater_than", "<span title=\"a>b\">t</span>", "t"},
                    HtmlCase{"comment_and_script", "<!-- <b>no</b> -->x<script>alert('<p>')</script>y", "xy"},
                    HtmlCase{"picture", "<p>A cell: <img src=\"@@PLUGINFILE@@/cell.png\" alt=\"cell\"></p>",
                             "A cell:", true},
                    HtmlCase{"link", "See <a href=\"http://x\">the page</a>.", "See the page.", false, true},
                    HtmlCase{"unclosed_tag", "text <b", "text"}),
    support::CaseName());

// One line for each question: its kind, name and text, then what its kind holds.
std::string described(const BankQuestion& q) {
    std::string out;
    switch (q.kind) {
        case BankKind::true_false: out = "TF"; break;
        case BankKind::multiple_choice: out = "MC"; break;
        case BankKind::matching: out = "Matching"; break;
        case BankKind::short_answer: out = "SA"; break;
        case BankKind::essay: out = "Essay"; break;
        case BankKind::other: out = "Other " + q.other_kind; break;
    }
    out += "|" + q.name + "|" + q.text;
    if (q.blank) out += "|___|" + q.after_blank;
    if (q.truth) out += *q.truth ? "|T" : "|F";
    for (const auto& a : q.answers) out += "|" + std::to_string(static_cast<int>(a.percent)) + ":" + a.text;
    for (const auto& p : q.pairs) out += "|" + p.statement + "->" + p.answer;
    if (q.grade) out += "|grade=" + std::to_string(*q.grade).substr(0, 3);
    if (q.lines) out += "|lines=" + std::to_string(*q.lines);
    if (!q.key.empty()) out += "|key=" + q.key;
    for (const auto& loss : q.losses) out += "|" + loss;
    return out;
}

Lines described(const exchange::BankQuestions& bank) {
    Lines out;
    if (bank.category) out.push_back("Category " + *bank.category);
    for (const BankQuestion& q : bank.questions) out.push_back(described(q));
    return out;
}

struct ReadCase {
    std::string name;
    std::string bank;
    Lines questions;
};

class GiftRead : public testing::TestWithParam<ReadCase> {};

TEST_P(GiftRead, FindsEachQuestionAsMoodleWould) {
    const exchange::BankRead read = exchange::read_gift(GetParam().bank);
    ASSERT_FALSE(read.error) << read.error->line << ": " << read.error->what;
    EXPECT_EQ(described(read.bank), GetParam().questions);
}

INSTANTIATE_TEST_SUITE_P(
    Readers, GiftRead,
    testing::Values(
        ReadCase{"moodles_own_export",
                 "// question: 0  name: Switch category to $course$/top/Biology\n"
                 "$CATEGORY: $course$/top/Biology\n\n\n"
                 "// question: 7  name: Walls\n"
                 "::Walls::[html]<p>Animal cells have a <b>wall</b>.</p>{FALSE#Only plants.}\n\n"
                 "// question: 8  name: Parts\n"
                 "::Parts::[html]<p>Which holds the DNA?</p>{\n"
                 "\t=<p>the nucleus</p>#<p>Right.</p>\n"
                 "\t~%-50%the wall#No.\n"
                 "\t~the vacuole\n"
                 "}\n\n"
                 "::Match::[html]Match them.{\n\t=chloroplast -> makes food\n\t=mitochondrion -> releases energy\n"
                 "\t= -> stores water\n}\n\n"
                 "::Gas::[moodle]Name a gas.{\n\t=oxygen\n\t=%50%air\n}\n\n"
                 "::Explain::[html]Explain osmosis.{\n\t####<p>Water moves.</p>\n}\n\n"
                 "::Size::How big?{#10:2}\n\n"
                 "::Intro::[html]<p>Read carefully.</p>\n",
                 {"Category $course$/top/Biology", "TF|Walls|Animal cells have a wall.|F",
                  "MC|Parts|Which holds the DNA?|100:the nucleus|-50:the wall|0:the vacuole",
                  "Matching|Match|Match them.|chloroplast->makes food|mitochondrion->releases energy|->stores water",
                  "SA|Gas|Name a gas.|100:oxygen|50:air", "Essay|Explain|Explain osmosis.|key=Water moves.",
                  "Other numerical|Size|How big?"}},
        ReadCase{"plain_keeps_its_spaces_and_escapes",
                 "::a\\:b::[plain]  x \\{y\\} \\~ \\= \\# \\\\ <b>  {T}\n\n"
                 "::m::[plain]Q {\n=[plain][x]\n~  two  \n~%50% \\# \n}\n",
                 {"TF|a:b|  x {y} ~ = # \\ <b> |T", "MC|m|Q|100:[x]|0:  two  |50: # "}},
        ReadCase{"missing_word",
                 "Grant is buried in {=Grant's tomb =%50%a tomb} in New York.\n\nThe sky is {=blue}.\n",
                 {"SA|Grant is buried in|Grant is buried in|___| in New York.|100:Grant's tomb|50:a tomb",
                  "SA|The sky is|The sky is|___|.|100:blue"}},
        ReadCase{
            "one_line_answers_and_truths",
            "Who? {~Grant ~Jefferson =no one}\n\nTrue? {TRUE}\n\nFalse? {f#wrong#right}\n\nWho? {=no one =nobody}\n",
            {"MC|Who?|Who?|0:Grant|0:Jefferson|100:no one", "TF|True?|True?|T", "TF|False?|False?|F",
             "SA|Who?|Who?|100:no one|100:nobody"}},
        ReadCase{"lines_in_crlf_a_byte_order_mark_and_comments",
                 "\xEF\xBB\xBF// a comment\r\n::q::Which?\r\n// inside\r\n{\r\n=yes\r\n~no\r\n}\r\n\r\n//end\r\n",
                 {"MC|q|Which?|100:yes|0:no"}},
        ReadCase{"line_breaks_become_spaces", "::q::[plain]one\\ntwo {=a}\n", {"SA|q|one two|100:a"}},
        ReadCase{"a_picture_is_said",
                 "::q::[html]<img src=\"x.png\">What is it?{=a cell}\n",
                 {"SA|q|What is it?|100:a cell|a picture left out of its text"}}),
    support::CaseName());

struct FaultCase {
    std::string name;
    std::string bank;
    std::uint64_t line;
    std::string what;
};

class GiftFault : public testing::TestWithParam<FaultCase> {};

TEST_P(GiftFault, IsRefusedWithItsLine) {
    const exchange::BankRead read = exchange::read_gift(GetParam().bank);
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->line, GetParam().line);
    EXPECT_EQ(read.error->what, GetParam().what);
}

INSTANTIATE_TEST_SUITE_P(
    Readers, GiftFault,
    testing::Values(FaultCase{"open_brace", "Fine? {T}\n\n// c\nWhich?\n// c\n{=a\n~b\n", 6, "'{' without its '}'"},
                    FaultCase{"close_brace", "Fine? {T}\n\nWhich? =a}\n", 3, "'}' without its '{'"},
                    FaultCase{"brace_inside", "Which? {=a\n{=b}\n", 2, "'{' inside an answer block"},
                    FaultCase{"second_block", "Which? {=a} and\n{=b}\n", 2, "a second answer block in one question"},
                    FaultCase{"stray_close", "Which? {=a} b}\n", 1, "'}' without its '{'"},
                    FaultCase{"name", "\n\n::Name Which? {T}\n", 3, "'::' without its '::'"}),
    support::CaseName());

// Moodle's own XML export of a few questions, HTML in CDATA.
const std::string kMoodleXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<quiz>
<!-- question: 0  -->
  <question type="category">
    <category><text>$course$/top/Biology//Chemistry/Cells</text></category>
  </question>
  <question type="multichoice">
    <name><text>Parts</text></name>
    <questiontext format="html"><text><![CDATA[<p>Which holds the <strong>DNA</strong>?</p>]]></text></questiontext>
    <generalfeedback format="html"><text></text></generalfeedback>
    <defaultgrade>2.0000000</defaultgrade>
    <single>true</single>
    <answer fraction="100" format="html"><text><![CDATA[<p>the nucleus</p>]]></text><feedback format="html"><text>Yes</text></feedback></answer>
    <answer fraction="0" format="html"><text>the wall &amp; more</text></answer>
  </question>
  <question type="truefalse">
    <name><text>Walls</text></name>
    <questiontext format="moodle_auto_format"><text>Plants have walls.</text></questiontext>
    <answer fraction="100" format="moodle_auto_format"><text>true</text></answer>
    <answer fraction="0" format="moodle_auto_format"><text>false</text></answer>
  </question>
  <question type="matching">
    <name><text>Match</text></name>
    <questiontext format="html"><text>Match them.</text></questiontext>
    <defaultgrade>3</defaultgrade>
    <subquestion format="html"><text><![CDATA[<p>chloroplast</p>]]></text><answer><text>makes food</text></answer></subquestion>
    <subquestion format="html"><text>mitochondrion</text><answer><text>releases &lt;energy&gt;</text></answer></subquestion>
    <subquestion format="html"><text></text><answer><text>stores water</text></answer></subquestion>
  </question>
  <question type="essay">
    <name><text>Explain</text></name>
    <questiontext format="html"><text>Explain osmosis.</text></questiontext>
    <generalfeedback format="html"><text>Feedback.</text></generalfeedback>
    <defaultgrade>10</defaultgrade>
    <responsefieldlines>15</responsefieldlines>
    <graderinfo format="html"><text><![CDATA[<p>Water moves.</p>]]></text></graderinfo>
  </question>
  <question type="numerical">
    <name><text>Size</text></name>
    <questiontext format="html"><text>How big?</text></questiontext>
    <answer fraction="100"><text>10</text></answer>
  </question>
  <question type="description">
    <name><text>Intro</text></name>
    <questiontext format="html"><text>Read.</text></questiontext>
  </question>
  <question type="multianswer">
    <name><text>Cloze</text></name>
    <questiontext format="html"><text>{1:SHORTANSWER:=a}</text></questiontext>
  </question>
</quiz>
)";

TEST(MoodleXmlRead, FindsEachQuestionOfMoodlesOwnExport) {
    ASSERT_TRUE(exchange::looks_like_xml(kMoodleXml));
    const exchange::BankRead read = exchange::read_moodle_xml(kMoodleXml);
    ASSERT_FALSE(read.error) << read.error->line << ": " << read.error->what;
    EXPECT_EQ(described(read.bank),
              (Lines{"Category $course$/top/Biology//Chemistry/Cells",
                     "MC|Parts|Which holds the DNA?|100:the nucleus|0:the wall & more|grade=2.0",
                     "TF|Walls|Plants have walls.|T",
                     std::string("Matching|Match|Match them.|chloroplast->makes food|") +
                         "mitochondrion->releases <energy>|->stores water|grade=3.0",
                     "Essay|Explain|Explain osmosis.|grade=10.|lines=15|key=Water moves.",
                     "Other numerical|Size|How big?|100:10", "Other cloze|Cloze|{1:SHORTANSWER:=a}"}));
}

TEST(MoodleXmlRead, FollowsNothingOutsideTheFileAndExpandsNoEntity) {
    std::string laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [\n<!ENTITY a0 \"lol\">\n";
    for (int i = 1; i < 30; ++i) {
        laughs += "<!ENTITY a" + std::to_string(i) + " \"";
        for (int j = 0; j < 10; ++j) laughs += "&a" + std::to_string(i - 1) + ";";
        laughs += "\">\n";
    }
    laughs += "]>\n<quiz><question type=\"essay\"><name><text>&a29;</text></name></question></quiz>\n";
    const std::vector<std::string> refused{
        laughs,
        "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [\n<!ENTITY x SYSTEM \"file:///etc/passwd\">\n]>\n<quiz>&x;</quiz>\n",
        "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [\n<!ENTITY % p SYSTEM \"http://example.invalid/x.dtd\">\n%p;\n]>\n"
        "<quiz/>\n",
    };
    for (const std::string& bank : refused) {
        const auto start = std::chrono::steady_clock::now();
        const exchange::BankRead read = exchange::read_bank(bank);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        ASSERT_TRUE(read.error);
        EXPECT_EQ(read.error->line, 3U);
        EXPECT_EQ(read.error->what, "an entity declared, which a question bank never needs: not read");
    }
    // An external DTD is not loaded, and a reference to no declared entity is a fault.
    const exchange::BankRead undeclared = exchange::read_bank(
        "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz SYSTEM \"http://example.invalid/quiz.dtd\">\n<quiz>\n&nope;</quiz>\n");
    ASSERT_TRUE(undeclared.error);
    EXPECT_EQ(undeclared.error->line, 4U);
}

TEST(MoodleXmlRead, RefusesAFileThatIsNoQuiz) {
    const exchange::BankRead other = exchange::read_bank("<?xml version=\"1.0\"?>\n<html><body/></html>\n");
    ASSERT_TRUE(other.error);
    EXPECT_EQ(other.error->what, "the root is no <quiz>");
    const exchange::BankRead broken = exchange::read_bank("<quiz>\n<question type=\"essay\">\n</quiz>\n");
    ASSERT_TRUE(broken.error);
    EXPECT_EQ(broken.error->line, 3U);
}

// What a bank's questions become, as the lines of notes and the dialogue's answers.
struct FitCase {
    std::string name;
    std::string bank;
    bool with_key;
    Lines answers;
    Lines notes;
};

class BankFit : public testing::TestWithParam<FitCase> {};

TEST_P(BankFit, GivesTheAnswersAndSaysWhatItCouldNotCarry) {
    const FitCase& c = GetParam();
    const exchange::BankRead read = exchange::read_bank(c.bank);
    ASSERT_FALSE(read.error) << read.error->what;
    const exchange::BankTest test = exchange::bank_test(read.bank, c.with_key);
    EXPECT_EQ(exchange::dialogue_answers(test.paper, c.with_key), c.answers);
    Lines notes;
    for (const auto& note : test.notes) notes.push_back(note.question + " (" + note.kind + ") " + note.what);
    EXPECT_EQ(notes, c.notes);
}

std::string xml_question(const std::string& type, const std::string& name, const std::string& grade,
                         const std::string& body = "") {
    return "<question type=\"" + type + "\"><name><text>" + name +
           "</text></name><questiontext format=\"plain_text\"><text>" + name + "?</text></questiontext><defaultgrade>" +
           grade + "</defaultgrade>" + body + "</question>\n";
}

const std::string kTrue =
    "<answer fraction=\"100\"><text>true</text></answer><answer fraction=\"0\"><text>false</text></answer>";

INSTANTIATE_TEST_SUITE_P(
    Readers, BankFit,
    testing::Values(
        FitCase{"the_most_common_grade_with_the_others_named",
                "<quiz>" + xml_question("truefalse", "a", "2", kTrue) + xml_question("truefalse", "b", "2", kTrue) +
                    xml_question("truefalse", "c", "1.5", kTrue) + "</quiz>",
                true,
                {"n", "y", "y", "a?", "y", "b?", "y", "c?", "n", "n", "n", "n", "n", "n", "2", "T", "T", "T"},
                {"c (true/false) worth 1.5 points each, given 2 like most of its kind"}},
        FitCase{"without_the_key_no_grade_is_named",
                "<quiz>" + xml_question("truefalse", "a", "2", kTrue) + xml_question("truefalse", "c", "1", kTrue) +
                    "</quiz>",
                false,
                {"n", "y", "y", "a?", "y", "c?", "n", "n", "n", "n", "n", "n"},
                {}},
        FitCase{"the_header_from_the_last_two_parts_of_the_category",
                "$CATEGORY: $course$/top/School/Biology//Chemistry/Cells\n\nQ? {T}\n",
                false,
                {"y", "Biology/Chemistry", "Cells", "", "y", "y", "Q?", "n", "n", "n", "n", "n", "n"},
                {}},
        FitCase{"a_category_over_two_lines_is_one_line",
                "$CATEGORY: Biology\n101/Cells\n\nQ? {T}\n",
                false,
                {"y", "Biology 101", "Cells", "", "y", "y", "Q?", "n", "n", "n", "n", "n", "n"},
                {}},
        FitCase{"matching_points_for_each_statement_and_extra_answers",
                "<quiz>" +
                    xml_question("matching", "m", "6",
                                 "<subquestion><text>s1</text><answer><text>a1</text></answer></subquestion>"
                                 "<subquestion><text>s2</text><answer><text>a1</text></answer></subquestion>"
                                 "<subquestion><text>s3</text><answer><text>a2</text></answer></subquestion>"
                                 "<subquestion><text></text><answer><text>a3</text></answer></subquestion>") +
                    "</quiz>",
                true,
                {"n",  "y",  "n", "n", "y", "1", "s1", "a1", "s2", "a2", "y", "y",
                 "s3", "a3", "n", "n", "n", "n", "n",  "2",  "1",  "1",  "2"},
                {}},
        FitCase{"a_long_text_cut_and_a_long_essay_given_in_parts",
                "::t::[plain]" + std::string(300, 't') + " {T}\n\n::e::[plain]" + std::string(300, 'e') + " {}\n",
                false,
                {"n", "y", "y", std::string(254, 't'), "n", "n", "n", "n", "n", "y", "1", std::string(254, 'e'), "y",
                 std::string(46, 'e'), "n", "10"},
                {"t (true/false) its text cut to 254 bytes"}},
        FitCase{
            "what_cannot_be_carried",
            "::n::Size? {#3}\n\n::ma::Which? {~%50%a ~%50%b ~c}\n\n::none::Which? {~a ~b}\n\n"
            "::mw::The {~cat =dog} barks.\n\n::one::Only? {=a -> b = -> d}\n",
            false,
            {"n", "y", "n", "n", "n", "y", "The ______ barks.", "n", "n", "n"},
            {"n (numerical) left out: no such kind here", "ma (multiple answer) left out: more than one right answer",
             "none (multiple choice) left out: no right answer",
             "mw (multiple choice) its choices left out, asked as a completion statement",
             "one (matching) left out: fewer than two statements"}}),
    support::CaseName());

}  // namespace
