// The print view's pages in memory: user text escaped and kept, nothing fetched, the title, and
// the key's answers. How the pages print is checked in a browser (tests/e2e/print_view_test).
#include "layouts/html_page.hpp"

#include <gtest/gtest.h>

#include <string>

#include "layouts/html_text.hpp"
#include "support/case_name.hpp"

namespace layouts {
namespace {

// One row of the escaping table: raw input and the exact HTML text expected for it. `bytes` is a
// std::string, not a C string, so that a row can carry a NUL byte inside its text.
struct TextCase {
    const char* name;
    std::string bytes;
    std::string html;
};

class HtmlText : public testing::TestWithParam<TextCase> {};

TEST_P(HtmlText, EscapesMarkupAndReplacesWhatHtmlMayNotHold) {
    EXPECT_EQ(html_text(GetParam().bytes), GetParam().html);
}

// U+FFFD, the Unicode replacement character, in its three UTF-8 bytes.
const std::string kReplacement = "\xEF\xBF\xBD";

// Ill-formed input gives one replacement per cut-off sequence or impossible byte, not one per run:
// E2 82 is the valid start of a longer character and gives one, C0 AF gives two since C0 can begin
// nothing, and ED A0 80, a surrogate, gives three. In the controls row the length 6 takes in
// everything from the "a" to the DEL, and the NUL is appended on its own because a literal read as
// a C string would end there. Tab and carriage return are controls too, but stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Bytes, HtmlText,
    testing::Values(TextCase{"markup", "<b>Tom & \"Jerry\"</b>", "&lt;b&gt;Tom &amp; &quot;Jerry&quot;&lt;/b&gt;"},
                    TextCase{"entity_stays_text", "&amp;", "&amp;amp;"},
                    TextCase{"utf8_kept", "caf\xC3\xA9 \xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x8C\x8D",
                             "caf\xC3\xA9 \xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x8C\x8D"},
                    TextCase{"white_space_kept", "a\tb  c\r", "a\tb  c\r"},
                    TextCase{"controls_replaced", std::string("a\x1b[0m\x7F", 6) + std::string(1, '\0'),
                             "a" + kReplacement + "[0m" + kReplacement + kReplacement},
                    TextCase{"c1_and_noncharacters_replaced", "\xC2\x85\xEF\xB7\x90\xEF\xBF\xBE",
                             kReplacement + kReplacement + kReplacement},
                    TextCase{"ill_formed_bytes_replaced", "caf\xE9 \xE2\x82 \xC0\xAF \xED\xA0\x80",
                             "caf" + kReplacement + " " + kReplacement + kReplacement + " " + kReplacement +
                                 kReplacement + " " + kReplacement + kReplacement + kReplacement},
                    TextCase{"empty", "", ""}),
    support::CaseName());

// Every text a teacher can type, holding markup.
paper::Paper paper_of_markup() {
    // Every text starts with this marker, so a page that escapes it holds "&lt;i&gt;&amp;" right
    // before each word, and one raw "<i>" anywhere betrays a text that was missed.
    const std::string m = "<i>&";
    paper::Paper p;
    p.header = paper::Header{m + "course", m + "topic", m + "date"};
    p.general_directions = m + "general";
    p.true_false = paper::Section<paper::TrueFalseStatement>{m + "tf", {{m + "statement", true}}, 1};
    // The key is a zero-based index into the choices: 1 picks "two", which the answer key page
    // must therefore show.
    p.multiple_choice =
        paper::Section<paper::MultipleChoiceQuestion>{m + "mc", {{m + "question", {m + "one", m + "two"}, 1}}, 0};
    // Each key entry belongs to the left item at its place and indexes the right column: 2 gives
    // "right3" for left1, 0 gives "right1" for left2. The key page is expected to list them in
    // that order, unlike the order of the column.
    p.matching = paper::Section<paper::MatchingSection>{
        m + "matching", {{{m + "left1", m + "left2"}, {m + "right1", m + "right2", m + "right3"}, {2, 0}}}, 0};
    p.completion = paper::Section<paper::CompletionStatement>{m + "completion", {{m + "blank", m + "word"}}, 0};
    p.short_answer = paper::Section<paper::ShortAnswerQuestion>{m + "short", {{m + "asked", m + "answer"}}, 0};
    p.essay = paper::Section<paper::EssayQuestion>{m + "essay", {{m + "write", 2, m + "good"}}, 0};
    return p;
}

TEST(HtmlPage, PagesAreSelfContainedAndEscapeEveryText) {
    const paper::Paper p = paper_of_markup();
    const PageOptions options{PaperSize::a4, false, "quiz.txt"};
    // Each page is paired with the words it must show, in page order; the date is expected before
    // the topic on the test but after the course on both pages.
    const std::vector<std::pair<std::string, std::vector<std::string>>> pages = {
        {render_html(p, options),
         {"course",     "date",  "topic",    "general", "tf",     "statement", "mc",     "question",
          "one",        "two",   "matching", "left1",   "right1", "left2",     "right2", "right3",
          "completion", "blank", "short",    "asked",   "essay",  "write"}},
        {render_html_key(p, options), {"course", "date", "topic", "two", "right3", "right1", "word", "answer", "good"}},
    };
    for (const auto& [page, texts] : pages) {
        EXPECT_EQ(page.find("<i>"), std::string::npos);
        for (const char* fetching : {"<script", "src=", "href=", "url(", "@import", "<link"})
            EXPECT_EQ(page.find(fetching), std::string::npos) << fetching;
        EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n"));
        EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
        // The search starts at the body because the title in the head is also built from the
        // course and topic, and a match there would hide their absence from the page itself.
        std::size_t at = page.find("<body>");
        for (const std::string& text : texts) {
            // The escaped marker is part of what is searched for, so a word counts only where its
            // own text begins, not where it turns up in a heading or in another text.
            const std::size_t found = page.find("&lt;i&gt;&amp;" + text, at);
            ASSERT_NE(found, std::string::npos) << text << " missing or out of order";
            at = found;
        }
    }
}

// The expected titles are written as they stand in the HTML source, so an ampersand appears in
// them as "&amp;".
struct TitleCase {
    const char* name;
    std::optional<paper::Header> header;
    std::optional<char> version;
    std::string test_title;
    std::string key_title;
};

class PageTitle : public testing::TestWithParam<TitleCase> {};

// Returns the title still escaped. The 7 is the length of "<title>"; the page must hold both tags
// for the result to mean anything.
std::string title_of(const std::string& page) {
    const std::size_t from = page.find("<title>") + 7;
    return page.substr(from, page.find("</title>") - from);
}

TEST_P(PageTitle, ComesFromTheHeaderOrTheFileName) {
    paper::Paper p;
    p.header = GetParam().header;
    p.version = GetParam().version;
    // The ampersand in the file name shows that the fallback title is escaped as well.
    const PageOptions options{PaperSize::letter, true, "bio&chem.txt"};
    EXPECT_EQ(title_of(render_html(p, options)), GetParam().test_title);
    EXPECT_EQ(title_of(render_html_key(p, options)), GetParam().key_title);
}

// A topic of one space counts as empty, and a date alone does not make a title, so "empty_header"
// falls back to the file name. The version follows the header's part and "Answer key" comes last.
INSTANTIATE_TEST_SUITE_P(Headers, PageTitle,
                         testing::Values(TitleCase{"course_and_topic", paper::Header{"Biology 1", "Cells", "May"},
                                                   std::nullopt, "Biology 1 - Cells", "Biology 1 - Cells - Answer key"},
                                         TitleCase{"topic_alone", paper::Header{"", "Cells", ""}, std::nullopt, "Cells",
                                                   "Cells - Answer key"},
                                         TitleCase{"no_header", std::nullopt, std::nullopt, "bio&amp;chem.txt",
                                                   "bio&amp;chem.txt - Answer key"},
                                         TitleCase{"empty_header", paper::Header{"", " ", "May"}, std::nullopt,
                                                   "bio&amp;chem.txt", "bio&amp;chem.txt - Answer key"},
                                         TitleCase{"version", paper::Header{"Bio", "", ""}, 'B', "Bio - Version B",
                                                   "Bio - Version B - Answer key"}),
                         support::CaseName());

// The key names each answer as the test labels it, and says where an item has none.
TEST(HtmlKeyPage, ListsLabelsAnswersAndMissingKeys) {
    paper::Paper p;
    // The third statement has no key, which must show as "(no key)" rather than as False.
    p.true_false = paper::Section<paper::TrueFalseStatement>{"", {{"s", true}, {"s", false}, {"s", std::nullopt}}, 0};
    std::vector<std::string> twelve;
    for (char c = 'a'; c < 'a' + 12; ++c) twelve.emplace_back(1, c);
    // Twelve choices reach past the single letters: index 5 is "f", labelled AB, and index 11 is
    // "l", labelled "other". The last question has no choices at all, which is reported
    // differently from a missing key.
    p.multiple_choice = paper::Section<paper::MultipleChoiceQuestion>{
        "", {{"q", twelve, 5}, {"q", twelve, 11}, {"q", {}, std::nullopt}}, 0};
    std::vector<std::string> fifteen;
    for (char c = 'a'; c < 'a' + 15; ++c) fifteen.emplace_back(1, c);
    // Here AB comes at index 7, not 5 as in multiple choice, and the last of fifteen, index 14, is
    // OTHER. At 2 points each, the two left items make 4 points and the three make 6, hence 10 for
    // the whole part.
    p.matching = paper::Section<paper::MatchingSection>{
        "", {{{"x", "y"}, fifteen, {7, 14}}, {{"x", "y", "z"}, {"u", "v"}, {1, std::nullopt, 0}}}, 2};
    const std::string page = render_html_key(p, PageOptions{});
    std::size_t at = 0;
    const std::vector<std::string> expected_in_order = {"TRUE/FALSE",
                                                        "1.",
                                                        "True",
                                                        "2.",
                                                        "False",
                                                        "3.",
                                                        "(no key)",
                                                        "MULTIPLE CHOICE",
                                                        "AB. f",
                                                        "other. l",
                                                        "(no possible answers)",
                                                        "MATCHING",
                                                        "2 points each, 10 points",
                                                        "Section 1:",
                                                        "4 points",
                                                        "AB. h",
                                                        "OTHER. o",
                                                        "Section 2:",
                                                        "6 points",
                                                        "B. v",
                                                        "(no key)",
                                                        "A. u"};
    // Each search goes on from the previous match, so short entries such as "1." are tied to their
    // place, and the second "(no key)" needs an occurrence of its own after "B. v".
    for (const std::string& expected : expected_in_order) {
        const std::size_t found = page.find(expected, at);
        ASSERT_NE(found, std::string::npos) << expected << " missing or out of order";
        at = found;
    }
}

}  // namespace
}  // namespace layouts
