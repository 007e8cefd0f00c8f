// The print view printed as a teacher prints it: each page rendered to PDF by headless Chromium
// and read back word by word with the words' places. Items carry words of their own ("t3w2" is
// the second word of true/false statement 3), so that each item can be found on its page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "flow.hpp"
#include "harness/harness.hpp"
#include "harness/printer.hpp"
#include "layouts/html_page.hpp"
#include "support/case_name.hpp"
#include "support/run_piped.hpp"
#include "support/temp_dir.hpp"

namespace e2e {
namespace {

using layouts::PageOptions;
using layouts::PaperSize;

// What one item of the test prints: its words, and the room under its last line that must
// stand on the same page (an answer's space, an essay's ruled lines).
struct PrintedItem {
    std::string name;
    std::vector<std::string> words;
    double room_below = 0;  // in points
};

// A place a word was printed at.
struct Placed {
    std::size_t page;
    const Word* word;
};

class PrintView : public testing::Test {
protected:
    void SetUp() override {
        if (const auto missing = missing_print_tools())
            GTEST_SKIP() << "print view not checked in a browser: " << *missing;
    }

    // Writes the page, checks that it parses strictly, prints it and indexes its words.
    const Printed& print(const std::string& html) {
        const std::string name = "page" + std::to_string(++pages_made_);
        dir_.write(name + ".html", html);
        EXPECT_EQ(strict_html_errors(dir_, name + ".html"), "");
        print_to_pdf(dir_, name + ".html", name + ".pdf");
        printed_ = read_pdf(dir_, name + ".pdf");
        placed_.clear();
        for (std::size_t page = 0; page < printed_.pages.size(); ++page)
            for (const Word& word : printed_.pages[page].words) placed_[word.text].push_back({page, &word});
        EXPECT_EQ(printed_.unembedded_fonts, std::vector<std::string>{});
        for (std::size_t page = 0; page < printed_.pages.size(); ++page) {
            const std::string footer =
                "Page " + std::to_string(page + 1) + " of " + std::to_string(printed_.pages.size());
            EXPECT_NE(printed_.pages[page].text.find(footer), std::string::npos) << footer;
        }
        return printed_;
    }

    // Where the word stands: it must stand once.
    Placed at(const std::string& word) const {
        const auto found = placed_.find(word);
        if (found == placed_.end() || found->second.size() != 1) {
            ADD_FAILURE() << word << " printed " << (found == placed_.end() ? 0 : found->second.size()) << " times";
            static const Word kNowhere{"", 0, 0, 0, 0};
            return {0, &kNowhere};
        }
        return found->second.front();
    }

    // Every item whole on one page, with its room below it, and the items in the order given.
    void expect_whole_and_in_order(const std::vector<PrintedItem>& items, double content_bottom) const {
        std::pair<std::size_t, double> previous{0, 0};
        for (const PrintedItem& item : items) {
            const Placed first = at(item.words.front());
            double bottom = 0;
            for (const std::string& word : item.words) {
                const Placed p = at(word);
                EXPECT_EQ(p.page, first.page) << item.name << ": " << word << " printed on another page";
                bottom = std::max(bottom, p.word->bottom);
            }
            EXPECT_LE(bottom + item.room_below, content_bottom + 1) << item.name << ": its room runs off the page";
            const std::pair<std::size_t, double> place{first.page, first.word->top};
            EXPECT_GE(place, previous) << item.name << " printed before the item it follows";
            previous = place;
        }
    }

    support::TempDir dir_;
    Printed printed_;
    std::map<std::string, std::vector<Placed>> placed_;
    int pages_made_ = 0;
};

// The bottom of the printed area: the page less its bottom margin of 20 mm.
double content_bottom(const Printed& printed) { return printed.pages.front().height - 20 * 72 / 25.4; }

// The type's leading in points: 11 pt at 1.35, or 18 pt at 1.5 in large print.
double leading(const PageOptions& options) { return options.large_print ? 18 * 1.5 : 11 * 1.35; }

// A test of every kind, each item with words of its own, and what it prints.
struct EveryKind {
    paper::Paper paper;
    std::vector<PrintedItem> items;
};

EveryKind every_kind(const PageOptions& options) {
    EveryKind t;
    paper::Paper& p = t.paper;
    p.header = paper::Header{"hcourse", "htopic", "hdate"};
    p.general_directions = words("g", 30);
    const auto add = [&](const std::string& name, const std::string& text, double room = 0) {
        t.items.push_back({name, split(text), room});
    };
    add("header", "hcourse hdate htopic");
    p.true_false = paper::Section<paper::TrueFalseStatement>{words("dt", 8), {}, 2};
    for (int i = 1; i <= 6; ++i) {
        p.true_false->items.push_back({words("t" + std::to_string(i), i == 2 ? 40 : 6), true});
        add("true/false " + std::to_string(i),
            (i == 1 ? words("dt", 8) + " " : "") + p.true_false->items.back().statement);
    }
    // Markup prints as typed; a control character and a byte outside UTF-8 print as U+FFFD.
    p.true_false->items[2].statement += " <b>&amp;</b> \x1b\xff";
    t.items[3].words.push_back("<b>&amp;</b>");
    t.items[3].words.push_back("\xEF\xBF\xBD\xEF\xBF\xBD");
    p.multiple_choice = paper::Section<paper::MultipleChoiceQuestion>{words("dm", 8), {}, 3};
    for (int i = 1; i <= 4; ++i) {
        const std::string q = "m" + std::to_string(i);
        paper::MultipleChoiceQuestion item{words(q, 9), {}, 0};
        std::string all = (i == 1 ? words("dm", 8) + " " : "") + item.question;
        for (int a = 1; a <= i + 2; ++a) {
            item.answers.push_back(words(q + "a" + std::to_string(a), i == 3 ? 7 : 1));
            all += " " + item.answers.back();
        }
        p.multiple_choice->items.push_back(item);
        add("multiple choice " + std::to_string(i), all);
    }
    // The answers column longer than the statements.
    p.matching = paper::Section<paper::MatchingSection>{
        "dk", {{{"k1s", "k2s", "k3s"}, {"k1a", "k2a", "k3a", "k4a", "k5a"}, {}}}, 1};
    add("matching", "dk k1s k1a k2s k2a k3s k3a k4a k5a");
    p.completion =
        paper::Section<paper::CompletionStatement>{"dc", {{words("c1", 5), "x"}, {"中文的问题 日本語の質問", "y"}}, 0};
    add("completion 1", "dc " + words("c1", 5));
    p.short_answer =
        paper::Section<paper::ShortAnswerQuestion>{"ds", {{words("s1", 6), "x"}, {words("s2", 6), "y"}}, 0};
    add("short answer 1", "ds " + words("s1", 6), 4 * leading(options));
    add("short answer 2", words("s2", 6), 4 * leading(options));
    p.essay = paper::Section<paper::EssayQuestion>{"de", {{words("e1", 12), 3, "x"}, {words("e2", 12), 5, "y"}}, 10};
    add("essay 1", "de " + words("e1", 12));
    add("essay 2", words("e2", 12));
    return t;
}

struct PaperCase {
    const char* name;
    PaperSize size;
    double width;
    double height;
};

void PrintTo(const PaperCase& c, std::ostream* os) { *os << c.name; }

class PrintViewPaper : public PrintView, public testing::WithParamInterface<PaperCase> {};

TEST_P(PrintViewPaper, EveryKindPrintsWholeAndInOrder) {
    const PageOptions options{GetParam().size, false, "quiz.txt"};
    const EveryKind t = every_kind(options);
    const Printed& printed = print(layouts::render_html(t.paper, options));
    for (const PrintedPage& page : printed.pages) {
        EXPECT_NEAR(page.width, GetParam().width, 1);
        EXPECT_NEAR(page.height, GetParam().height, 1);
    }
    EXPECT_EQ(printed.title, "hcourse - htopic");
    expect_whole_and_in_order(t.items, content_bottom(printed));
    EXPECT_NE(printed.pages.front().text.find("Name:"), std::string::npos);
    EXPECT_NE(printed.pages.front().text.find("2 points each, 12 points"), std::string::npos);
    EXPECT_EQ(at("中文的问题").page, at("c1w1").page);
    // The numbers hang: a long statement's later lines start under its first word.
    const Word& first = *at("t2w1").word;
    double lowest = first.top;
    for (const std::string& word : split(words("t2", 40))) {
        EXPECT_GE(at(word).word->left, first.left - 0.5) << word << " printed left of its statement's first word";
        lowest = std::max(lowest, at(word).word->top);
    }
    EXPECT_GT(lowest, first.bottom) << "the long statement did not wrap";
    // Matching rows as typed: statement n beside answer n, the columns aligned.
    for (const auto& [statement, answer] :
         std::vector<std::pair<std::string, std::string>>{{"k1s", "k1a"}, {"k2s", "k2a"}, {"k3s", "k3a"}}) {
        EXPECT_NEAR(at(statement).word->bottom, at(answer).word->bottom, 1) << statement;
        EXPECT_NEAR(at(statement).word->left, at("k1s").word->left, 0.5) << statement;
    }
    for (const std::string answer : {"k2a", "k3a", "k4a", "k5a"}) {
        EXPECT_NEAR(at(answer).word->left, at("k1a").word->left, 0.5) << answer;
        EXPECT_GT(at(answer).word->top, at("k1a").word->top) << answer;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PrintViewPaper,
                         testing::Values(PaperCase{"a4", PaperSize::a4, 595.3, 841.9},
                                         PaperCase{"letter", PaperSize::letter, 612, 792}),
                         support::CaseName());

// Enough items of the kinds that are tall to cross many page boundaries, each at another point
// of an item: questions with one to seven answers, matching sections of two to nine rows (each
// with its own directions), short answers with their space, essays with their lines.
TEST_F(PrintView, ItemsAndTheirDirectionsStayOnOnePageAcrossBreaks) {
    const PageOptions options{PaperSize::a4, false, "long.txt"};
    paper::Paper p;
    std::vector<PrintedItem> items;
    p.multiple_choice = paper::Section<paper::MultipleChoiceQuestion>{words("dm", 10), {}, 0};
    for (int i = 1; i <= 30; ++i) {
        const std::string q = "m" + std::to_string(i);
        paper::MultipleChoiceQuestion item{words(q, 5 + (i * 7) % 30), {}, std::nullopt};
        std::string all = (i == 1 ? words("dm", 10) + " " : "") + item.question;
        for (int a = 1; a <= 1 + i % 7; ++a) {
            item.answers.push_back(words(q + "a" + std::to_string(a), 1 + (a * i) % 9));
            all += " " + item.answers.back();
        }
        p.multiple_choice->items.push_back(item);
        items.push_back({"question " + std::to_string(i), split(all)});
    }
    p.matching = paper::Section<paper::MatchingSection>{"dkw1 dkw2 dkw3", {}, 0};
    for (int i = 1; i <= 10; ++i) {
        paper::MatchingSection section;
        std::string all;
        for (int row = 1; row <= 2 + i % 8; ++row) {
            const std::string r = "k" + std::to_string(i) + "r" + std::to_string(row);
            section.statements.push_back(words(r + "s", 1 + row % 4));
            section.answers.push_back(words(r + "a", 2));
            all += " " + section.statements.back() + " " + section.answers.back();
        }
        p.matching->items.push_back(section);
        items.push_back({"matching section " + std::to_string(i), split(all)});
    }
    p.short_answer = paper::Section<paper::ShortAnswerQuestion>{words("ds", 10), {}, 0};
    for (int i = 1; i <= 15; ++i) {
        p.short_answer->items.push_back({words("s" + std::to_string(i), 4 + (i * 5) % 20), std::nullopt});
        items.push_back({"short answer " + std::to_string(i),
                         split((i == 1 ? words("ds", 10) + " " : "") + p.short_answer->items.back().question),
                         4 * leading(options)});
    }
    p.essay = paper::Section<paper::EssayQuestion>{words("de", 10), {}, 0};
    for (int i = 1; i <= 10; ++i) {
        const auto lines = static_cast<std::int16_t>(3 + i);
        p.essay->items.push_back({words("e" + std::to_string(i), 10), lines, std::nullopt});
        // Each ruled line is 2.3 em high.
        items.push_back({"essay " + std::to_string(i),
                         split((i == 1 ? words("de", 10) + " " : "") + p.essay->items.back().question),
                         lines * 2.3 * 11});
    }
    const Printed& printed = print(layouts::render_html(p, options));
    ASSERT_GE(printed.pages.size(), 6u);
    expect_whole_and_in_order(items, content_bottom(printed));
    // Each matching section's own copy of the directions stands on the page of its first row.
    std::vector<Placed> directions = placed_.at("dkw3");
    ASSERT_EQ(directions.size(), 10u);
    std::sort(directions.begin(), directions.end(), [](const Placed& a, const Placed& b) {
        return std::pair(a.page, a.word->top) < std::pair(b.page, b.word->top);
    });
    for (std::size_t i = 0; i < directions.size(); ++i)
        EXPECT_EQ(directions[i].page, at("k" + std::to_string(i + 1) + "r1sw1").page) << "matching section " << i + 1;
}

// Large print: bigger type, blanks above the items, and an item taller than a page breaks
// inside itself while the items around it stay whole.
TEST_F(PrintView, LargePrintBreaksOnlyItemsTallerThanAPage) {
    const PageOptions regular{PaperSize::a4, false, "quiz.txt"};
    const PageOptions large{PaperSize::a4, true, "quiz.txt"};
    EveryKind t = every_kind(large);
    print(layouts::render_html(every_kind(regular).paper, regular));
    const Word regular_word = *at("t1w1").word;

    paper::MultipleChoiceQuestion tall{words("tallq", 30), {}, std::nullopt};
    std::vector<std::string> answer_words;
    for (int a = 1; a <= 10; ++a) {
        tall.answers.push_back(words("talla" + std::to_string(a), 24));
        for (const std::string& w : split(tall.answers.back())) answer_words.push_back(w);
    }
    t.paper.multiple_choice->items.push_back(tall);
    t.paper.multiple_choice->items.push_back({"afterq", {"aftera"}, std::nullopt});
    const auto next =
        std::find_if(t.items.begin(), t.items.end(), [](const PrintedItem& item) { return item.name == "matching"; });
    t.items.insert(next, PrintedItem{"question after the tall one", {"afterq", "aftera"}});

    const Printed& printed = print(layouts::render_html(t.paper, large));
    expect_whole_and_in_order(t.items, content_bottom(printed));
    const Word& large_word = *at("t1w1").word;
    EXPECT_GT(large_word.bottom - large_word.top, 1.4 * (regular_word.bottom - regular_word.top));
    EXPECT_LT(large_word.left, regular_word.left) << "the answer blank still stands beside the statement";
    EXPECT_NEAR(at("k2s").word->bottom, at("k2a").word->bottom, 1) << "a matching row out of line";

    const Placed first = at("tallqw1");
    EXPECT_GT(at(answer_words.back()).page, first.page) << "the tall question did not cross a page";
    std::pair<std::size_t, double> previous{first.page, first.word->top};
    for (const std::string& word : answer_words) {
        const Placed p = at(word);
        EXPECT_GE(std::pair(p.page, p.word->top), previous) << word << " out of order";
        previous = {p.page, p.word->top};
    }
    // Its number stands on its first line.
    const auto& line = printed.pages[first.page].words;
    EXPECT_TRUE(std::any_of(line.begin(), line.end(), [&](const Word& w) {
        return w.text == "5." && std::abs(w.bottom - first.word->bottom) < 1 && w.right < first.word->left;
    }));
}

// The key of 40 items other than essays on one page, each answer in order; a version's pages
// say which version they are.
TEST_F(PrintView, KeyOfFortyItemsFitsOnePageAndVersionsSayWhichTheyAre) {
    paper::Paper p;
    p.header = paper::Header{"Biology", "Cells", "May"};
    p.version = 'B';
    std::vector<PrintedItem> answers;
    const auto answer = [&](const std::string& name, const std::string& text) {
        answers.push_back({name, split(text)});
    };
    p.true_false = paper::Section<paper::TrueFalseStatement>{"dt", {}, 1};
    for (int i = 1; i <= 8; ++i) p.true_false->items.push_back({"t", i % 2 == 0});
    answer("true/false", "True False");
    p.multiple_choice = paper::Section<paper::MultipleChoiceQuestion>{"dm", {}, 2};
    for (int i = 1; i <= 10; ++i) {
        p.multiple_choice->items.push_back({"q", {"x", words("m" + std::to_string(i), 4)}, 1});
        answer("question " + std::to_string(i), p.multiple_choice->items.back().answers[1]);
    }
    p.matching = paper::Section<paper::MatchingSection>{"dk", {{{}, {}, {}}}, 1};
    for (int i = 1; i <= 10; ++i) {
        p.matching->items[0].statements.push_back("s");
        p.matching->items[0].answers.push_back(words("k" + std::to_string(i), 3));
        p.matching->items[0].keys.push_back(static_cast<std::size_t>(i - 1));
        answer("statement " + std::to_string(i), p.matching->items[0].answers.back());
    }
    p.completion = paper::Section<paper::CompletionStatement>{"dc", {}, 0};
    p.short_answer = paper::Section<paper::ShortAnswerQuestion>{"ds", {}, 0};
    for (int i = 1; i <= 6; ++i) {
        p.completion->items.push_back({"c", words("c" + std::to_string(i), 3)});
        answer("completion " + std::to_string(i), *p.completion->items.back().key);
    }
    for (int i = 1; i <= 6; ++i) {
        p.short_answer->items.push_back({"s", words("s" + std::to_string(i), 6)});
        answer("short answer " + std::to_string(i), *p.short_answer->items.back().key);
    }
    p.essay = paper::Section<paper::EssayQuestion>{"de", {{"e", 5, words("e1", 40)}}, 0};
    answer("essay", *p.essay->items.back().key);
    const PageOptions options{PaperSize::letter, false, "bio.txt"};

    const Printed& key = print(layouts::render_html_key(p, options));
    EXPECT_EQ(key.pages.size(), 1u);
    EXPECT_EQ(key.title, "Biology - Cells - Version B - Answer key");
    EXPECT_NE(key.pages.front().text.find("Version B"), std::string::npos);
    EXPECT_NE(key.pages.front().text.find("ANSWER KEY"), std::string::npos);
    for (const PrintedItem& item : answers)
        for (const std::string& word : item.words)
            if (word != "True" && word != "False") at(word);

    const Printed& test = print(layouts::render_html(p, options));
    EXPECT_NE(test.pages.front().text.find("Version B"), std::string::npos);
}

// No word is broken inside itself: a row of answers that cannot hold its widest word takes
// fewer columns, in both sizes of type and on both papers.
TEST_F(PrintView, AnswersKeepTheirWordsWhole) {
    paper::Paper p;
    p.multiple_choice = paper::Section<paper::MultipleChoiceQuestion>{"dm", {}, 0};
    p.multiple_choice->items.push_back({"q1", {"ampersand", "am", "ox"}, 0});
    p.multiple_choice->items.push_back({"q2", {"WWWWWWWW", "M", "W"}, 0});
    p.multiple_choice->items.push_back({"q3", {"mammoth", "swimwear", "wigwam"}, 0});
    p.multiple_choice->items.push_back({"q4", {"photosynthesis", "respiration", "osmosis"}, 0});
    for (const PaperSize size : {PaperSize::a4, PaperSize::letter})
        for (const bool large : {false, true}) {
            print(layouts::render_html(p, PageOptions{size, large, "quiz.txt"}));
            for (const auto& item : p.multiple_choice->items)
                for (const std::string& answer : item.answers) at(answer);
        }
}

// The full stop after a completion's blank stays on the blank's line, whatever the length of
// the statement before it.
TEST_F(PrintView, CompletionFullStopStaysWithItsBlank) {
    paper::Paper p;
    p.completion = paper::Section<paper::CompletionStatement>{"dc", {}, 0};
    for (int length = 30; length <= 120; ++length) {
        std::string statement = std::string("c").append(std::to_string(length));
        while (statement.size() < static_cast<std::size_t>(length))
            statement.push_back(statement.size() % 4 == 0 ? ' ' : 'x');
        p.completion->items.push_back({statement, std::nullopt});
    }
    for (const bool large : {false, true}) {
        const Printed& printed = print(layouts::render_html(p, PageOptions{PaperSize::a4, large, "quiz.txt"}));
        const double type = large ? 18 : 11;
        for (const PrintedPage& page : printed.pages) {
            double left_margin = page.width;
            for (const Word& word : page.words) left_margin = std::min(left_margin, word.left);
            for (const Word& word : page.words) {
                if (word.text != ".") continue;
                // The blank (8 em or 11 em wide) stands before it on its line.
                EXPECT_GT(word.left - left_margin, (large ? 8 : 11) * type * 0.9) << "a lone full stop at " << word.top;
            }
        }
    }
}

// A matching section in large print keeps each blank beside its statement and its answers
// beside the statements; one that does not fit the rest of a page starts on the next, and one
// taller than a page breaks between its rows, never leaving one row alone.
TEST_F(PrintView, LargePrintMatchingKeepsItsRowsTogether) {
    const PageOptions large{PaperSize::a4, true, "quiz.txt"};
    paper::Paper p;
    p.true_false = paper::Section<paper::TrueFalseStatement>{"dt", {}, 0};
    for (int i = 1; i <= 7; ++i) p.true_false->items.push_back({words("t" + std::to_string(i), 6), std::nullopt});
    paper::MatchingSection six{{}, {}, {}};
    for (int i = 1; i <= 8; ++i) {
        if (i <= 6) six.statements.push_back(words("s" + std::to_string(i), 2));
        six.answers.push_back("a" + std::to_string(i) + "x");
    }
    paper::MatchingSection tall{{}, {}, {}};
    for (int i = 1; i <= 30; ++i) {
        tall.statements.push_back(words("ts" + std::to_string(i), 2));
        tall.answers.push_back("ta" + std::to_string(i) + "x");
    }
    p.matching = paper::Section<paper::MatchingSection>{"dk", {six, tall}, 0};
    print(layouts::render_html(p, large));

    // The true/false section leaves too little room on the first page for the whole section.
    EXPECT_EQ(at("t7w1").page, 0U);
    const std::size_t page = at("s1w1").page;
    EXPECT_EQ(page, 1U) << "the section did not start on a page of its own";
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(at("a" + std::to_string(i) + "x").page, page) << "answer " << i;
    for (int i = 1; i <= 6; ++i) {
        const Word& statement = *at("s" + std::to_string(i) + "w1").word;
        EXPECT_NEAR(statement.bottom, at("a" + std::to_string(i) + "x").word->bottom, 1) << "row " << i;
    }
    std::map<std::size_t, int> rows_on_page;
    for (int i = 1; i <= 30; ++i) {
        const Placed statement = at("ts" + std::to_string(i) + "w1");
        EXPECT_EQ(at("ta" + std::to_string(i) + "x").page, statement.page) << "row " << i << " split";
        ++rows_on_page[statement.page];
    }
    EXPECT_GT(rows_on_page.size(), 1U) << "the tall section fits one page";
    for (const auto& [on, rows] : rows_on_page) EXPECT_GE(rows, 2) << "a lone row on page " << on + 1;
}

// The key's sections flow one after the other through the columns: 51 true/false statements
// and 3 essays fit one page, and large print takes two.
TEST_F(PrintView, KeySectionsFlowThroughTheColumns) {
    paper::Paper p;
    p.true_false = paper::Section<paper::TrueFalseStatement>{"dt", {}, 1};
    for (int i = 1; i <= 51; ++i) p.true_false->items.push_back({"t", i % 2 == 0});
    p.essay = paper::Section<paper::EssayQuestion>{"de", {}, 10};
    for (int i = 1; i <= 3; ++i) p.essay->items.push_back({"e", 5, words("e" + std::to_string(i), 18)});
    EXPECT_EQ(print(layouts::render_html_key(p, PageOptions{PaperSize::a4, false, "bio.txt"})).pages.size(), 1U);
    EXPECT_EQ(print(layouts::render_html_key(p, PageOptions{PaperSize::a4, true, "bio.txt"})).pages.size(), 2U);
}

// Emoji print as themselves, in colour: the page's fonts end with a colour emoji font.
TEST_F(PrintView, EmojiPrintInColour) {
    paper::Paper p;
    p.true_false =
        paper::Section<paper::TrueFalseStatement>{"dt", {{"Cells \xF0\x9F\xA7\xAC divide", std::nullopt}}, 0};
    print(layouts::render_html(p, PageOptions{PaperSize::a4, false, "quiz.txt"}));
    const std::string pdf = "page" + std::to_string(pages_made_) + ".pdf";
    const support::Finished image = support::run_command(
        {"pdftoppm", "-r", "30", "-singlefile", dir_.file(pdf), dir_.file("emoji")}, dir_, "", 30000);
    ASSERT_EQ(image.status, 0) << image.err;
    // A binary PPM: "P6", width, height, 255, then three bytes a pixel.
    const std::string ppm = dir_.read("emoji.ppm");
    std::size_t at = 0;
    for (int field = 0; field < 4; ++field) at = ppm.find_first_of(" \n", at) + 1;
    int coloured = 0;
    for (std::size_t i = at; i + 2 < ppm.size(); i += 3) {
        const int r = static_cast<unsigned char>(ppm[i]);
        const int g = static_cast<unsigned char>(ppm[i + 1]);
        const int b = static_cast<unsigned char>(ppm[i + 2]);
        if (std::max({r, g, b}) - std::min({r, g, b}) > 60) ++coloured;
    }
    EXPECT_GT(coloured, 0) << "the emoji printed without colour";
}

std::string example(const std::string& name) {
    std::ifstream file(std::string(ZUFTEST_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The printed words in reading order, joined by spaces: page by page, column by column (the
// page's halves, when there are two), line by line from the top, each line from the left.
std::string reading_text(const Printed& printed, int columns = 1) {
    std::string text;
    for (const PrintedPage& page : printed.pages) {
        for (int column = 0; column < columns; ++column) {
            std::vector<const Word*> words;
            for (const Word& word : page.words)
                if ((columns == 1 || (word.left >= page.width / 2) == (column == 1))) words.push_back(&word);
            std::sort(words.begin(), words.end(), [](const Word* a, const Word* b) { return a->bottom < b->bottom; });
            // Words whose bottoms lie within 3 points of the line's first are on that line.
            for (std::size_t first = 0; first < words.size();) {
                std::size_t end = first;
                while (end < words.size() && words[end]->bottom - words[first]->bottom < 3) ++end;
                std::sort(words.begin() + static_cast<std::ptrdiff_t>(first),
                          words.begin() + static_cast<std::ptrdiff_t>(end),
                          [](const Word* a, const Word* b) { return a->left < b->left; });
                for (std::size_t i = first; i < end; ++i) text += words[i]->text + " ";
                first = end;
            }
        }
    }
    return text;
}

void expect_in_order(const std::string& text, const std::vector<std::string>& phrases) {
    std::size_t at = 0;
    for (const std::string& phrase : phrases) {
        const std::size_t found = text.find(phrase, at);
        ASSERT_NE(found, std::string::npos) << phrase << " not printed, or out of order, in: " << text;
        at = found + phrase.size();
    }
}

// The program itself: with --html, a page beside the test file and one beside the key file, for
// the system's paper unless --paper names one; the text files stay as they were.
TEST_F(PrintView, TheProgramWritesAPageBesideEachTextFile) {
    put_default_directions(dir_);
    const Finished run =
        run_command(dir_, {"env", "PAPERSIZE=letter", binary(), "--key", "--html"}, example("biology-with-key.ans"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(dir_.read("biology.txt"), example("biology.txt"));
    EXPECT_EQ(dir_.read("biology-key.txt"), example("biology-key.txt"));

    const Printed& test = print(dir_.read("biology.html"));
    EXPECT_EQ(test.title, "Biology 101 - Cells and Life");
    EXPECT_NEAR(test.pages.front().width, 612, 1);
    expect_in_order(reading_text(test), {"Biology 101",
                                         "October 14",
                                         "Cells and Life",
                                         "Name:",
                                         "Score: / 40",
                                         "General Directions:",
                                         "1 point each, 3 points",
                                         "1. Every living thing",
                                         "2. Animal cells",
                                         "3. Mitochondria",
                                         "2 points each, 4 points",
                                         "1. Which part of the cell",
                                         "A. nucleus",
                                         "B. cell wall",
                                         "2. Which process",
                                         "1. chloroplast",
                                         "A. releases energy",
                                         "D. controls what enters",
                                         "1. The jelly-like fluid",
                                         "2. A cell that has",
                                         "1. Name two things",
                                         "2. Why do cells divide?",
                                         "10 points each, 20 points",
                                         "1. Explain how a plant cell",
                                         "2. Describe what happens"});

    const Printed& key = print(dir_.read("biology-key.html"));
    EXPECT_EQ(key.pages.size(), 1u);
    expect_in_order(reading_text(key, 2), {"ANSWER KEY", "TOTAL: 40 points", "TRUE/FALSE", "1. True", "2. False",
                                           "1. A. nucleus", "2. B. photosynthesis", "1. B. makes food from light",
                                           "1. cytoplasm", "2. prokaryote", "1. a cell membrane", "2. Water moves"});

    // Again without the key part, on the paper and in the type the options ask for: the
    // earlier page is kept as biology.html~, and no key page is written.
    const std::string first_page = dir_.read("biology.html");
    const std::string key_page = dir_.read("biology-key.html");
    const std::size_t regular_pages = test.pages.size();
    std::filesystem::remove(dir_.file("biology.txt"));
    const Finished again = run_command(
        dir_, {"env", "PAPERSIZE=letter", binary(), "--html", "--paper=a4", "--large-print"}, example("biology.ans"));
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(dir_.read("biology.html~"), first_page);
    EXPECT_EQ(dir_.read("biology-key.html"), key_page);
    const Printed& large = print(dir_.read("biology.html"));
    EXPECT_NEAR(large.pages.front().width, 595.3, 1);
    EXPECT_GT(large.pages.size(), regular_pages);
    EXPECT_EQ(reading_text(large).find("points"), std::string::npos) << "points without a key part";
    expect_in_order(reading_text(large), {"1. Every living thing", "1. Which part of the cell", "1. chloroplast",
                                          "1. The jelly-like fluid", "1. Name two things", "2. Describe what happens"});
}

// With --versions, each version and its key get pages of their own, in the version's order.
TEST_F(PrintView, EachVersionAndItsKeyGetAPage) {
    put_default_directions(dir_);
    const Finished run = run_command(dir_, {binary(), "--key", "--html", "--versions=2", "--seed=7", "--paper=letter"},
                                     example("biology-with-key.ans"));
    ASSERT_EQ(run.status, 0) << run.err;
    for (const std::string letter : {"A", "B"}) {
        const std::string name = "biology-" + letter;
        // The version's first true/false statement, as its text file numbers it.
        const std::string text = dir_.read(name + ".txt");
        const std::size_t first = text.find(" _____________ 1. ");
        ASSERT_NE(first, std::string::npos) << text;
        const std::size_t from = first + 18;
        const std::string statement = text.substr(from, text.find('\r', from) - from);

        const Printed& page = print(dir_.read(name + ".html"));
        EXPECT_EQ(page.title, "Biology 101 - Cells and Life - Version " + letter);
        expect_in_order(reading_text(page), {"Version " + letter, "Biology 101", "1. " + statement});
        const Printed& key = print(dir_.read(name + "-key.html"));
        EXPECT_EQ(key.pages.size(), 1u);
        expect_in_order(reading_text(key, 2), {"Version " + letter, "ANSWER KEY", "Seed: 7", "TOTAL: 40 points"});
    }
}

// The example: the biology quiz with its key part, and its two pages on A4.
TEST(PrintViewExample, GivesItsPages) {
    TempDirWithDirections dir;
    const Finished run = run_command(dir, {binary(), "--key", "--html", "--paper=a4"}, example("biology-with-key.ans"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(dir.read("biology.html"), example("biology.html"));
    EXPECT_EQ(dir.read("biology-key.html"), example("biology-key.html"));
}

// A test file whose page would be the test file itself is refused, and asked for again.
TEST(PrintViewFile, ThatWouldBeTheTestFileItselfIsRefused) {
    TempDirWithDirections dir;
    const Finished run = run_command(dir, {binary(), "--html"}, "quiz.html\nquiz.txt\n" + flow::decline_from(0));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err,
              "zuftest: input line 1: 'quiz.html' would have a file of its own name written beside it; "
              "asked again\n");
    EXPECT_NE(run.out.find("A file written beside that test file would be the test file itself."), std::string::npos);
    EXPECT_FALSE(dir.exists("quiz.html~"));
    EXPECT_EQ(dir.read("quiz.txt"), "");
    EXPECT_TRUE(dir.read("quiz.html").starts_with("<!DOCTYPE html>"));
}

}  // namespace
}  // namespace e2e
