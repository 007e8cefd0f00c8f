// The exports of one test with every kind, hostile texts and edge cases, imported into a real
// Moodle through its own importer and its Import page's file check: nothing lost, changed or
// refused; each question shown to a student as typed, graded by its key, and kept apart by
// its name. One import a format, so that the suite stays quick.
#include "moodle.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "exchange/gift.hpp"
#include "exchange/moodle_xml.hpp"

namespace {

using Lines = std::vector<std::string>;

const std::string kLongCourse = "C:\\new <script> " + std::string(240, 'x');

paper::Paper hostile_test() {
    paper::Paper p;
    p.header = paper::Header{kLongCourse, "Cells \\documentclass", ""};
    p.general_directions = "Read <b>all</b>  carefully\r\nthen begin.";
    p.true_false = {{"&lt;b&gt;bold&lt;/b&gt; &lt;script&gt;",
                     {{"<a href=x>link</a> & &", true}, {"typed &&058; and &&035;", false}},
                     2}};
    p.multiple_choice = {{"Pick one \\documentclass",
                          {{"Which?", {"a -> b", "c", "None of the above"}, 0},
                           {"One only", {"only"}, 0},
                           {"Two 'q' \"r\"", {"x]]>y", "z  z"}, 1}},
                          3}};
    p.matching = {{"Match <style>",
                   {{{"left  one", "left & two"}, {"right <br> <hr>", "right two", "spare"}, {0, 1}},
                    {{"a", "b", "c", "d"}, {"w", "x"}, {0, 1, 0, 1}}},
                   32767}};
    p.completion = {{"Fill <title>", {{"Two times three is", "2*3"}, {"Anything", " * "}}, 1}};
    p.short_answer = {{"Answer", {{"Tags?", "<br> <hr>"}, {"Mark?", "&&058;"}}, 4}};
    p.essay = {{"Write", {{"Explain\rmore", 7, "key [id:x] [tag:y] <b>"}, {"Short", 1, std::nullopt}}, 5}};
    return p;
}

// What a student might type, graded against every short-answer question.
const std::string kProbes = "2*3|23|2 times 3|*|anything|<br> <hr>|&&058;";

std::string text_of(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : ""; }

// One question as Moodle stored it: its type, its name after the course, the text a student
// is shown, then the answers as shown with their fractions, the pairs, the penalty of a
// true/false question, whether a multiple-choice question shuffles, the responses its key
// takes as right, and an essay's box, grader's note and general feedback.
std::string summary(const nlohmann::json& q) {
    const std::string name = q.at("name");
    std::string line = q.at("qtype").get<std::string>() + "|" + name.substr(name.find_last_of('x') + 2) + "|" +
                       text_of(q.at("questiontext_shown")) + "|mark=" + q.at("defaultmark").dump();
    for (const auto& answer : q.value("answers", nlohmann::json::array()))
        line += "|" + (answer.at("shown").is_null() ? text_of(answer.at("text")) : text_of(answer.at("shown"))) + ":" +
                answer.at("fraction").dump();
    for (const auto& pair : q.value("subquestions", nlohmann::json::array()))
        line += "|" + text_of(pair.at("shown")) + " -> " + text_of(pair.at("answer"));
    if (q.at("qtype") == "truefalse") line += "|penalty=" + q.at("penalty").dump();
    if (q.at("qtype") == "multichoice") line += "|shuffle=" + q.at("shuffleanswers").dump();
    const nlohmann::json probes = q.value("probes", nlohmann::json::object());
    for (const auto& [response, fraction] : probes.items())
        if (fraction != 0) line += "|right=" + response;
    if (q.contains("responsefieldlines")) line += "|lines=" + text_of(q.at("responsefieldlines"));
    if (!text_of(q.value("graderinfo", nlohmann::json())).empty()) line += "|info=" + text_of(q.at("graderinfo"));
    if (!text_of(q.at("generalfeedback")).empty()) line += "|feedback=" + text_of(q.at("generalfeedback"));
    return line;
}

// Every stored name is its own, within Moodle's 255 characters, ending in its kind and number;
// the category keeps its backslashes.
void expect_names_apart(const std::vector<nlohmann::json>& questions) {
    std::set<std::string> names;
    for (const auto& q : questions) {
        const std::string name = q.at("name");
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_LE(nlohmann::json(name).dump().size(), 255u + 2) << name;
        // Moodle takes tags out of names and categories itself.
        EXPECT_EQ(q.at("category"), "C:\\new  " + std::string(240, 'x') + "/Cells \\documentclass");
    }
}

// What both formats show alike (GIFT's blank is Moodle's own "_____"; GIFT carries no grades).
const std::string kShownDirections = "Read &lt;b&gt;all&lt;/b&gt;&nbsp; carefully<br />\nthen begin.";
const std::string kShownTrueFalseDirections = "&amp;lt;b&amp;gt;bold&amp;lt;/b&amp;gt; &amp;lt;script&amp;gt;";
const std::string kShownLink = "&lt;a href=x&gt;link&lt;/a&gt; &amp; &amp;";
const std::string kShownMarks = "typed &amp;&amp;058; and &amp;&amp;035;";
const std::string kShownQuotes = "Two &#039;q&#039; &quot;r&quot;";
const std::string kPairs = "|left&nbsp; one -> right <br> <hr>|left &amp; two -> right two| -> spare";

// The file imported, accepted by the Import page, with nothing rolled back.
exports::MoodleSession::Import imported(const exports::MoodleSession& moodle, const std::string& name,
                                        const std::string& bytes) {
    const support::TempDir dir;
    dir.write(name, bytes);
    exports::MoodleSession::Import result = moodle.import(dir, name, kProbes);
    EXPECT_EQ(result.error, "");
    const nlohmann::json summary = result.summary.value_or(nlohmann::json::object());
    EXPECT_EQ(summary.value("import_page", ""), "accepted") << summary.dump();
    EXPECT_EQ(summary.value("result", ""), "imported") << summary.dump();
    EXPECT_EQ(summary.value("rolled_back", -1), 0);
    EXPECT_EQ(summary.value("messages", nlohmann::json::array()), nlohmann::json::array());
    return result;
}

Lines summaries(const std::vector<nlohmann::json>& questions) {
    Lines lines;
    for (const auto& q : questions) lines.push_back(summary(q));
    return lines;
}

// Both formats in one test, so that the database this test starts is stopped only when no
// import of the run needs it any more.
TEST(Moodle, ImportsBothExportsAsTyped) {
    const exports::MoodleSession session;
    if (session.missing()) GTEST_SKIP() << *session.missing();

    const exchange::Export gift = exchange::render_gift(hostile_test());
    const auto from_gift = imported(session, "hostile.gift", gift.bytes);
    EXPECT_EQ(from_gift.summary.value_or(nlohmann::json::object()).value("upload_type", ""), "text/plain");
    expect_names_apart(from_gift.questions);
    EXPECT_EQ(summaries(from_gift.questions),
              (Lines{"description|Directions|" + kShownDirections + "|mark=0",
                     "description|T/F directions|" + kShownTrueFalseDirections + "|mark=0",
                     "truefalse|T/F 1|" + kShownLink + "|mark=1|True:1|False:0|penalty=1",
                     "truefalse|T/F 2|" + kShownMarks + "|mark=1|True:0|False:1|penalty=1",
                     "description|MC directions|Pick one \\documentclass|mark=0",
                     "multichoice|MC 1|Which?|mark=1|a -&gt; b:1|c:0|None of the above:0|shuffle=1",
                     "multichoice|MC 3|" + kShownQuotes + "|mark=1|x]]&gt;y:0|z&nbsp; z:1|shuffle=1",
                     "match|Matching 1|Match &lt;style&gt;|mark=1" + kPairs,
                     "match|Matching 2|Match &lt;style&gt;|mark=1|a -> w|b -> x|c -> w|d -> x",
                     "description|Completion directions|Fill &lt;title&gt;|mark=0",
                     "shortanswer|Completion 1|Two times three is _____.|mark=1|2\\*3:1|right=2*3",
                     "shortanswer|Completion 2|Anything _____.|mark=1|\\*:1|right=*",
                     "description|Short answer directions|Answer|mark=0",
                     "shortanswer|Short answer 1|Tags?|mark=1|<br> <hr>:1|right=<br> <hr>",
                     "essay|Short answer 2|Mark?|mark=1|lines=15", "description|Essay directions|Write|mark=0",
                     "essay|Essay 1|Explain<br />\nmore|mark=1|lines=15", "essay|Essay 2|Short|mark=1|lines=15"}));

    const exchange::Export xml = exchange::render_moodle_xml(hostile_test());
    const auto from_xml = imported(session, "hostile.xml", xml.bytes);
    expect_names_apart(from_xml.questions);
    const std::string blank = "______________________.";
    EXPECT_EQ(summaries(from_xml.questions),
              (Lines{"description|Directions|" + kShownDirections + "|mark=0",
                     "description|T/F directions|" + kShownTrueFalseDirections + "|mark=0",
                     "truefalse|T/F 1|" + kShownLink + "|mark=2|True:1|False:0|penalty=1",
                     "truefalse|T/F 2|" + kShownMarks + "|mark=2|True:0|False:1|penalty=1",
                     "description|MC directions|Pick one \\documentclass|mark=0",
                     "multichoice|MC 1|Which?|mark=3|a -&gt; b:1|c:0|None of the above:0|shuffle=0",
                     "multichoice|MC 3|" + kShownQuotes + "|mark=3|x]]&gt;y:0|z&nbsp; z:1|shuffle=1",
                     "match|Matching 1|Match &lt;style&gt;|mark=65534" + kPairs,
                     "description|Completion directions|Fill &lt;title&gt;|mark=0",
                     "shortanswer|Completion 1|Two times three is " + blank + "|mark=1|2\\*3:1|right=2*3",
                     "shortanswer|Completion 2|Anything " + blank + "|mark=1|\\*:1|right=*",
                     "description|Short answer directions|Answer|mark=0",
                     "shortanswer|Short answer 1|Tags?|mark=4|<br> <hr>:1|right=<br> <hr>",
                     "shortanswer|Short answer 2|Mark?|mark=4|&&058;:1|right=&&058;",
                     "description|Essay directions|Write|mark=0",
                     "essay|Essay 1|Explain<br />\nmore|mark=5|lines=10|info=key [id:x] [tag:y] <b>",
                     "essay|Essay 2|Short|mark=5|lines=2"}));

    // The biology example, whole: every item in, the essays' keys kept from students in GIFT
    // and given to graders in the XML.
    for (const std::string name : {"biology.gift", "biology.xml"}) {
        SCOPED_TRACE(name);
        std::ifstream file(std::string(ZUFTEST_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
        const auto example = imported(session, name, std::string(std::istreambuf_iterator<char>(file), {}));
        EXPECT_EQ(example.questions.size(), 18u);
        for (const auto& q : example.questions) {
            if (q.at("qtype") != "essay") continue;
            EXPECT_EQ(q.at("generalfeedback"), "");
            EXPECT_EQ(text_of(q.value("graderinfo", nlohmann::json())).empty(), name == "biology.gift");
        }
    }
}

}  // namespace
