// The GIFT and Moodle XML exports of tests held as data, read back by readers the project does
// not write: what each reader finds must be the test's items, kind by kind, with every text as
// typed (GIFT's reader folds runs of white space), and what cannot be written is reported.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "exchange/gift.hpp"
#include "exchange/moodle_xml.hpp"
#include "readers.hpp"
#include "support/case_name.hpp"
#include "support/run_piped.hpp"
#include "support/temp_dir.hpp"

namespace {

using Lines = std::vector<std::string>;

// Renders tests built in memory as GIFT and as Moodle XML, and lets outside readers list what they
// find. cases() builds the table, where a row holds one paper with the listing and the left-out
// reports expected for either format. The two parameterized tests then take the same steps:
// render, write to a temporary file, read back, compare. A listed line joins kind, name, text and
// answers with bars, and GIFT lines also show the text's format in brackets. This header gives
// most rows their course and topic, which appear in the category and in front of the item names.
paper::Header biology() { return {"Biology 101", "Cells", "May 4"}; }

// The expectations are kept apart for the two formats because they can hold different things: an
// item that GIFT has to leave out may still be written in XML.
struct ExportCase {
    std::string name;
    paper::Paper paper;
    Lines gift;
    // The reports come from the renderer, not from the reader, and are compared in order.
    Lines gift_left_out;
    Lines xml;
    Lines xml_left_out;
};

void PrintTo(const ExportCase& c, std::ostream* os) { *os << c.name; }

// Takes its paper by value and returns the changed copy, so with_header({}) starts a case with
// nothing but a header. The cases that need none, or one of their own, begin with a plain
// paper::Paper.
paper::Paper with_header(paper::Paper paper) {
    paper.header = biology();
    return paper;
}

// Course and topic form the category's path; the header's date does not appear in either export.
// The two readers spell the kinds differently, hence two constants.
const std::string kCategory = "Category|Biology 101/Cells";
const std::string kXmlCategory = "category|Biology 101/Cells";

std::vector<ExportCase> cases() {
    std::vector<ExportCase> all;
    {
        paper::Paper p = with_header({});
        p.true_false = {{"Write T or F.", {{"Cells have walls", true}, {"Cells are  square", false}}, 2}};
        all.push_back(
            {"true_false_keyed",
             p,
             {kCategory, "Description|Biology 101 T/F directions|[plain]Write T or F.",
              "TF|Biology 101 T/F 1|[plain]Cells have walls|T", "TF|Biology 101 T/F 2|[plain]Cells are square|F"},
             {},
             {kXmlCategory, "description|Biology 101 T/F directions|Write T or F.",
              "truefalse|Biology 101 T/F 1|Cells have walls|grade=2|penalty=1|true:100|false:0",
              "truefalse|Biology 101 T/F 2|Cells are  square|grade=2|penalty=1|true:0|false:100"},
             {}});
    }
    {
        paper::Paper p = with_header({});
        p.true_false = {{"Write T or F.", {{"Cells divide", std::nullopt}, {"Cells grow", true}}, 0}};
        const Lines left_out{"true/false 1 left out: it has no key"};
        all.push_back({"true_false_unkeyed",
                       p,
                       {kCategory, "Description|Biology 101 T/F directions|[plain]Write T or F.",
                        "TF|Biology 101 T/F 2|[plain]Cells grow|T"},
                       left_out,
                       {kXmlCategory, "description|Biology 101 T/F directions|Write T or F.",
                        "truefalse|Biology 101 T/F 2|Cells grow|grade=1|penalty=1|true:100|false:0"},
                       left_out});
    }
    {
        paper::Paper p = with_header({});
        p.multiple_choice = {{"Circle one.",
                              {{"Which makes energy?", {"ribosome", "mitochondrion", "wall"}, 1},
                               {"Which holds DNA?", {"nucleus", "vacuole"}, std::nullopt},
                               {"Which has no answers?", {}, std::nullopt},
                               {"Which has one?", {"only"}, 0},
                               {"Which is empty?", {"full", " "}, 0}},
                              3}};
        all.push_back({"multiple_choice",
                       p,
                       {kCategory, "Description|Biology 101 MC directions|[plain]Circle one.",
                        "MC|Biology 101 MC 1|[plain]Which makes energy?|~ribosome|=mitochondrion|~wall"},
                       {"multiple choice 2 left out: it has no key", "multiple choice 3 left out: it has no key",
                        "multiple choice 4 left out: one possible answer, which GIFT reads as a short answer",
                        "multiple choice 5 left out: an empty possible answer, which a platform cannot show"},
                       {
                           kXmlCategory,
                           "description|Biology 101 MC directions|Circle one.",
                           exports::fields({"multichoice", "Biology 101 MC 1", "Which makes energy?", "grade=3",
                                            "single=true", "shuffle=1", "ribosome:0", "mitochondrion:100", "wall:0"}),
                       },
                       {"multiple choice 2 left out: it has no key", "multiple choice 3 left out: it has no key",
                        "multiple choice 4 left out: one possible answer, and Moodle needs at least two",
                        "multiple choice 5 left out: an empty possible answer, which a platform cannot show"}});
    }
    {
        paper::Paper p = with_header({});
        p.matching = {{"Match the columns.",
                       {{{"energy", "proteins", "fuel"}, {"ribosome", "mitochondrion", "wall", "vacuole"}, {1, 0, 1}},
                        {{"DNA", "water"}, {"nucleus", "vacuole"}, {0, std::nullopt}},
                        {{"a->b", "c"}, {"x", "y"}, {0, 1}},
                        {{"p", "q"}, {"r", "s -> t"}, {1, 0}}},
                       2}};
        all.push_back({"matching",
                       p,
                       {kCategory,
                        exports::fields({"Matching", "Biology 101 Matching 1", "[plain]Match the columns.",
                                         "energy -> mitochondrion", "proteins -> ribosome", "fuel -> mitochondrion",
                                         " -> wall", " -> vacuole"}),
                        "Matching|Biology 101 Matching 4|[plain]Match the columns.|p -> s -> t|q -> r"},
                       {"matching section 2 left out: statement 2 has no key",
                        "matching section 3 left out: \"->\" in a statement, which GIFT cannot hold"},
                       {kXmlCategory,
                        exports::fields({"matching", "Biology 101 Matching 1", "Match the columns.", "grade=6",
                                         "shuffle=false", "energy -> mitochondrion", "proteins -> ribosome",
                                         "fuel -> mitochondrion", " -> wall", " -> vacuole"}),
                        "matching|Biology 101 Matching 3|Match the columns.|grade=4|shuffle=false|a->b -> x|c -> y",
                        "matching|Biology 101 Matching 4|Match the columns.|grade=4|shuffle=false|p -> s -> t|q -> r"},
                       {"matching section 2 left out: statement 2 has no key"}});
    }
    {
        paper::Paper p = with_header({});
        p.completion = {
            {"Fill in the blanks.",
             {{"The jelly is called the", "cytoplasm"}, {"Water freezes at", std::nullopt}, {"An arrow is", "->"}},
             0}};
        all.push_back(
            {"completion",
             p,
             {kCategory, "Description|Biology 101 Completion directions|[plain]Fill in the blanks.",
              "Short|Biology 101 Completion 1|[plain]The jelly is called the _____ .|=cytoplasm",
              "Essay|Biology 101 Completion 2|[plain]Water freezes at ______________________.",
              "Essay|Biology 101 Completion 3|[plain]An arrow is ______________________."},
             {"completion 3 key left out, written as an essay question: \"->\" in its key, which GIFT cannot hold"},
             {kXmlCategory, "description|Biology 101 Completion directions|Fill in the blanks.",
              exports::fields({"shortanswer", "Biology 101 Completion 1",
                               "The jelly is called the ______________________.", "grade=1", "cytoplasm:100"}),
              "essay|Biology 101 Completion 2|Water freezes at ______________________.|grade=1",
              "shortanswer|Biology 101 Completion 3|An arrow is ______________________.|grade=1|->:100"},
             {}});
    }
    {
        paper::Paper p = with_header({});
        p.short_answer = {{"Answer briefly.", {{"Name a cell part.", "nucleus"}, {"Name another.", std::nullopt}}, 4}};
        all.push_back({"short_answer",
                       p,
                       {kCategory, "Description|Biology 101 Short answer directions|[plain]Answer briefly.",
                        "Short|Biology 101 Short answer 1|[plain]Name a cell part.|=nucleus",
                        "Essay|Biology 101 Short answer 2|[plain]Name another."},
                       {},
                       {kXmlCategory, "description|Biology 101 Short answer directions|Answer briefly.",
                        "shortanswer|Biology 101 Short answer 1|Name a cell part.|grade=4|nucleus:100",
                        "essay|Biology 101 Short answer 2|Name another.|grade=4"},
                       {}});
    }
    {
        paper::Paper p = with_header({});
        p.essay = {
            {"Answer in full.", {{"Why do cells divide?", 5, "To grow and repair."}, {"Why?", 0, std::nullopt}}, 10}};
        all.push_back(
            {"essay",
             p,
             {kCategory, "Description|Biology 101 Essay directions|[plain]Answer in full.",
              "Essay|Biology 101 Essay 1|[plain]Why do cells divide?", "Essay|Biology 101 Essay 2|[plain]Why?"},
             {},
             {kXmlCategory, "description|Biology 101 Essay directions|Answer in full.",
              "essay|Biology 101 Essay 1|Why do cells divide?|grade=10|lines=5|info=To grow and repair.",
              "essay|Biology 101 Essay 2|Why?|grade=10"},
             {}});
    }
    {
        // Without a header the names have no course and there is no category; an empty
        // direction line gives no description.
        paper::Paper p;
        p.general_directions = "Read every question.";
        p.true_false = {{"", {{"Cells live", true}}, 0}};
        all.push_back({"no_header",
                       p,
                       {"Description|Directions|[plain]Read every question.", "TF|T/F 1|[plain]Cells live|T"},
                       {},
                       {"description|Directions|Read every question.",
                        "truefalse|T/F 1|Cells live|grade=1|penalty=1|true:100|false:0"},
                       {}});
    }
    {
        // Every character GIFT gives a meaning, XML's markup characters, quotes, letters beyond
        // ASCII, texts that would begin with a format mark or a weight, a course with "/".
        const std::string hostile = "a~b=c#d{e}f:g\\h \"q\" 'r' <b>&amp; \xC3\xBC\xC3\x9F \xE2\x82\xAC :: // ->";
        paper::Paper p;
        p.header = paper::Header{"Bio/Chem: 1{0}", "Cells & <more>", ""};
        p.multiple_choice = {{hostile, {{hostile, {"[html]<i>x</i>", "%50% " + hostile}, 1}}, 0}};
        const std::string statement = hostile.substr(0, hostile.size() - 3);  // GIFT cannot hold its "->"
        p.matching = {{hostile, {{{"[plain]s", statement}, {hostile, "%r"}, {1, 0}}}, 0}};
        p.essay = {{"#", {{"[markdown]*x* " + hostile, 0, "[html]" + hostile}}, 0}};
        const std::string name = "Bio/Chem: 1{0} ";
        const std::string decoded = "a~b=c#d{e}f:g\\h \"q\" 'r' <b>&amp; \xC3\xBC\xC3\x9F \xE2\x82\xAC :: // ->";
        // An answer with "->" goes as HTML, which Moodle shows as it shows the plain text.
        const std::string html =
            "a~b=c#d{e}f:g\\h &quot;q&quot; &#039;r&#039; &lt;b&gt;&amp;amp; \xC3\xBC\xC3\x9F \xE2\x82\xAC :: // -&gt;";
        all.push_back(
            {"special_characters",
             p,
             {"Category|Bio-Chem: 1{0}/Cells & <more>", "Description|" + name + "MC directions|[plain]" + decoded,
              "MC|" + name + "MC 1|[plain]" + decoded + "|~[html]<i>x</i>|=%50% " + html,
              "Matching|" + name + "Matching 1|[plain]" + decoded + "|[plain]s -> %r|" +
                  decoded.substr(0, decoded.size() - 3) + " -> " + decoded,
              "Description|" + name + "Essay directions|[plain]#",
              "Essay|" + name + "Essay 1|[plain][markdown]*x* " + decoded},
             {},
             {"category|Bio-Chem: 1{0}/Cells & <more>", "description|" + name + "MC directions|" + hostile,
              "multichoice|" + name + "MC 1|" + hostile + "|grade=1|single=true|shuffle=1|[html]<i>x</i>:0|%50% " +
                  hostile + ":100",
              "matching|" + name + "Matching 1|" + hostile + "|grade=2|shuffle=false|[plain]s -> %r|" + statement +
                  " -> " + hostile,
              "description|" + name + "Essay directions|#",
              "essay|" + name + "Essay 1|[markdown]*x* " + hostile + "|grade=1|info=[html]" + hostile},
             {}});
    }
    {
        // A section whose items are all left out leaves no description behind.
        paper::Paper p;
        p.true_false = {{"Write T or F.", {{"Cells divide", std::nullopt}}, 0}};
        p.essay = {{"Write.", {{"Why?", 3, "Because."}}, 0}};
        const Lines left_out{"true/false 1 left out: it has no key"};
        all.push_back({"whole_section_left_out",
                       p,
                       {"Description|Essay directions|[plain]Write.", "Essay|Essay 1|[plain]Why?"},
                       left_out,
                       {"description|Essay directions|Write.", "essay|Essay 1|Why?|grade=1|lines=3|info=Because."},
                       left_out});
    }
    {
        // A blank text stays without a format mark, which needs a text behind it.
        paper::Paper p;
        p.true_false = {{" ", {{"  ", false}}, 0}};
        p.completion = {{"", {{"", "cell"}}, 0}};
        p.essay = {{"", {{"", 0, " "}}, 0}};
        all.push_back({"blank_texts",
                       p,
                       {"TF|T/F 1|[moodle]|F", "Short|Completion 1|[moodle]_____ .|=cell", "Essay|Essay 1|[moodle]"},
                       {},
                       {"truefalse|T/F 1|  |grade=1|penalty=1|true:0|false:100",
                        "shortanswer|Completion 1| ______________________.|grade=1|cell:100", "essay|Essay 1||grade=1"},
                       {}});
    }
    {
        // Bytes that are no UTF-8 become U+FFFD; a line break survives as one; a control
        // character XML cannot hold becomes U+FFFD there.
        paper::Paper p;
        p.short_answer = {{"", {{"caf\xE9 \xC0\xAF?", "a\rb"}, {"bell\a", "\x1b[1m"}}, 0}};
        all.push_back({"bytes_beyond_text",
                       p,
                       {"Short|Short answer 1|[plain]caf\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD?|=a\nb",
                        "Short|Short answer 2|[plain]bell\xEF\xBF\xBD|=\xEF\xBF\xBD[1m"},
                       {},
                       {"shortanswer|Short answer 1|caf\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD?|grade=1|a\nb:100",
                        "shortanswer|Short answer 2|bell\xEF\xBF\xBD|grade=1|\xEF\xBF\xBD[1m:100"},
                       {}});
    }
    {
        // What Moodle reads differently from the other readers: "*" is a wildcard in a key, a
        // backslash in the category line starts an escape, "&&058;" and its kin are the GIFT
        // reader's own marks (a text holding one goes as HTML, a key holding one cannot go at
        // all), "->" in a right answer makes a matching pair of it (it goes as HTML), a grade
        // of 100000 or more does not fit, and one answer is not enough for a choice.
        paper::Paper p;
        p.header = paper::Header{"C:\\new", "", ""};
        p.true_false = {{"", {{"a &&058; b & c", true}}, 0}};
        p.multiple_choice = {
            {"",
             {{"Pick", {"x -> y", "z", "All of the above."}, 0}, {"Only", {"one"}, 0}, {"Marks", {"&&126;", "w"}, 1}},
             0}};
        p.matching = {{"", {{{"a", "b", "c", "d"}, {"w", "x"}, {0, 1, 0, 1}}, {{"e"}, {"&&035;"}, {0}}}, 32767}};
        p.completion = {{"", {{"Two times three is", "2*3"}, {"Anything", " * "}}, 0}};
        p.short_answer = {{"", {{"Mark?", "&&010"}}, 0}};
        const std::string html_mark = "[html]a &amp;&amp;058; b &amp; c";
        all.push_back(
            {"moodle_readings",
             p,
             {"Category|C:\\\\new", "TF|C:\\new T/F 1|" + html_mark + "|T",
              "MC|C:\\new MC 1|[plain]Pick|=x -&gt; y|~z|~All of the above.",
              "MC|C:\\new MC 3|[plain]Marks|~&amp;&amp;126;|=w",
              "Matching|C:\\new Matching 1|[moodle]|a -> w|b -> x|c -> w|d -> x",
              "Short|C:\\new Completion 1|[plain]Two times three is _____ .|=2\\*3",
              "Short|C:\\new Completion 2|[plain]Anything _____ .|=\\*", "Essay|C:\\new Short answer 1|[plain]Mark?"},
             {"multiple choice 2 left out: one possible answer, which GIFT reads as a short answer",
              "matching section 2 left out: an answer holds \"&&\" and a code that Moodle's GIFT reader "
              "turns into another character",
              "short answer 1 key left out, written as an essay question: \"&&\" and a code in its key, "
              "which Moodle's GIFT reader turns into another character"},
             {"category|C:\\new", "truefalse|C:\\new T/F 1|a &&058; b & c|grade=1|penalty=1|true:100|false:0",
              "multichoice|C:\\new MC 1|Pick|grade=1|single=true|shuffle=0|x -> y:100|z:0|All of the above.:0",
              "multichoice|C:\\new MC 3|Marks|grade=1|single=true|shuffle=1|&&126;:0|w:100",
              "matching|C:\\new Matching 2||grade=32767|shuffle=false|e -> &&035;",
              "shortanswer|C:\\new Completion 1|Two times three is ______________________.|grade=1|2\\*3:100",
              "shortanswer|C:\\new Completion 2|Anything ______________________.|grade=1|\\*:100",
              "shortanswer|C:\\new Short answer 1|Mark?|grade=1|&&010:100"},
             {"multiple choice 2 left out: one possible answer, and Moodle needs at least two",
              "matching section 1 left out: its grade, 131068, is more than Moodle can hold (99999)"}});
    }
    {
        // A course too long for Moodle's names is cut so that the kind and number still fit;
        // an essay's box is a size Moodle offers; NUL, DEL and U+FFFF are U+FFFD in both.
        paper::Paper p;
        const std::string course(260, 'c');
        p.header = paper::Header{course, "", ""};
        p.essay = {{"",
                    {{"One\x7F", 1, std::nullopt},
                     {std::string("N\0L\xEF\xBF\xBF", 6), 7, std::nullopt},
                     {"Many", 41, std::nullopt}},
                    0}};
        const std::string cut = course.substr(0, 247);  // 255 characters with " Essay 1"
        const std::string fffd = "\xEF\xBF\xBD";
        all.push_back(
            {"names_and_boxes",
             p,
             {"Category|" + course, "Essay|" + cut + " Essay 1|[plain]One" + fffd,
              "Essay|" + cut + " Essay 2|[plain]N" + fffd + "L" + fffd, "Essay|" + cut + " Essay 3|[plain]Many"},
             {},
             {"category|" + course, "essay|" + cut + " Essay 1|One" + fffd + "|grade=1|lines=2",
              "essay|" + cut + " Essay 2|N" + fffd + "L" + fffd + "|grade=1|lines=10",
              "essay|" + cut + " Essay 3|Many|grade=1|lines=40"},
             {}});
    }
    return all;
}

class Exports : public testing::TestWithParam<ExportCase> {};

TEST_P(Exports, GiftReaderFindsTheItems) {
    if (const auto missing = exports::gift_reader_missing()) GTEST_SKIP() << *missing;
    const ExportCase& c = GetParam();
    const exchange::Export gift = exchange::render_gift(c.paper);
    const support::TempDir dir;
    dir.write("test.gift", gift.bytes);
    const exports::Reading reading = exports::read_gift(dir, "test.gift");
    EXPECT_EQ(reading.error, "") << gift.bytes;
    EXPECT_EQ(reading.questions, c.gift) << gift.bytes;
    EXPECT_EQ(gift.left_out, c.gift_left_out);
}

TEST_P(Exports, XmlReaderFindsTheItems) {
    if (const auto missing = exports::xml_reader_missing()) GTEST_SKIP() << *missing;
    const ExportCase& c = GetParam();
    const exchange::Export xml = exchange::render_moodle_xml(c.paper);
    const support::TempDir dir;
    dir.write("test.xml", xml.bytes);
    const exports::Reading reading = exports::read_moodle_xml(dir, "test.xml");
    EXPECT_EQ(reading.error, "") << xml.bytes;
    EXPECT_EQ(reading.questions, c.xml) << xml.bytes;
    EXPECT_EQ(xml.left_out, c.xml_left_out);
}

// Each case runs twice, once per test above. The last argument supplies the name suffixes, which
// GoogleTest requires to be unique within the suite and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(ByKind, Exports, testing::ValuesIn(cases()), support::CaseName());

}  // namespace

namespace {

// A test with `text` in every place a teacher types, one place at a time.
std::vector<paper::Paper> with_text_everywhere(const std::string& text) {
    std::vector<paper::Paper> papers(10);
    papers[0].header = paper::Header{text, "", ""};
    papers[1].header = paper::Header{"Biology", text, ""};
    papers[2].general_directions = text;
    papers[3].true_false = {{"", {{text, true}}, 0}};
    papers[4].multiple_choice = {{"", {{"Which?", {"a", text}, 0}}, 0}};
    papers[5].matching = {{"", {{{text, "s"}, {"a", "b"}, {0, 1}}}, 0}};
    papers[6].matching = {{"", {{{"s", "t"}, {text, "b"}, {0, 1}}}, 0}};
    papers[7].completion = {{"", {{"Fill", text}}, 0}};
    papers[8].short_answer = {{"", {{"Say", text}}, 0}};
    papers[9].essay = {{"", {{"Write", 0, text}}, 0}};
    return papers;
}

// Moodle does not know the extension .gift, so its Import page takes the type libmagic finds in
// the content, and refuses the file unless that is text/plain.
TEST(GiftFileType, IsPlainTextWhateverWasTyped) {
    const support::TempDir dir;
    if (support::run_command({"sh", "-c", "command -v file"}, dir, "").status != 0)
        GTEST_SKIP() << "file is not installed: scripts/ensure-packages.sh test installs it as root";
    for (const std::string hostile : {"<script>alert(1)</script>", "<table><tr><td>x", "<a href=\"x\">link</a>",
                                      "<html>", "<head>", "<title>T</title>", "<style>", "<!DOCTYPE html>",
                                      "\\documentclass{article}", "\\section{Cells}", "\\begin{itemize}", "<SCRIPT"}) {
        const std::vector<paper::Paper> papers = with_text_everywhere(hostile);
        for (std::size_t place = 0; place < papers.size(); ++place) {
            dir.write("test.gift", exchange::render_gift(papers[place]).bytes);
            const auto found = support::run_command({"file", "--mime-type", "-b", "test.gift"}, dir, "");
            EXPECT_EQ(found.out, "text/plain\n") << hostile << " in place " << place;
        }
    }
}

}  // namespace
