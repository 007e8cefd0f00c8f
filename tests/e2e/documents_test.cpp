// The word processor's documents opened as a teacher opens them: LibreOffice turns each into a
// PDF, read back word by word with the words' places, and pandoc reads each as a second reader.
// Items carry words of their own ("t3w2" is the second word of true/false statement 3), so
// that each item can be found on its page. The documents of a suite are converted together,
// in one run of LibreOffice.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "flow.hpp"
#include "harness/harness.hpp"
#include "harness/office.hpp"
#include "harness/printer.hpp"
#include "layouts/word_documents.hpp"

namespace e2e {
namespace {

using layouts::PageOptions;
using layouts::PaperSize;

// What one item prints: its words, in the order they are read.
struct PrintedItem {
    std::string name;
    std::vector<std::string> words;
};

struct Sample {
    paper::Paper paper;
    std::vector<PrintedItem> items;
};

// A test of every kind, each item with words of its own; its matching section has six
// statements and eight answers.
Sample every_kind() {
    Sample t;
    paper::Paper& p = t.paper;
    p.header = paper::Header{"hcourse", "htopic", "hdate"};
    p.general_directions = words("g", 30);
    const auto add = [&](const std::string& name, const std::string& text) { t.items.push_back({name, split(text)}); };
    add("header", "hcourse hdate htopic");
    p.true_false = paper::Section<paper::TrueFalseStatement>{words("dt", 8), {}, 2};
    for (int i = 1; i <= 6; ++i) {
        p.true_false->items.push_back({words("t" + std::to_string(i), i == 2 ? 40 : 6), true});
        add("true/false " + std::to_string(i),
            (i == 1 ? words("dt", 8) + " " : "") + p.true_false->items.back().statement);
    }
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
    p.matching = paper::Section<paper::MatchingSection>{"dk", {{{}, {}, {}}}, 1};
    std::string matching = "dk";
    for (int row = 1; row <= 8; ++row) {
        const std::string r = "k" + std::to_string(row);
        if (row <= 6) p.matching->items[0].statements.push_back(r + "s");
        p.matching->items[0].answers.push_back(r + "a");
    }
    add("matching", "dk k1s k1a k2s k2a k3s k3a k4s k4a k5s k5a k6s k6a k7a k8a");
    p.completion =
        paper::Section<paper::CompletionStatement>{"dc", {{words("c1", 5), "x"}, {"中文的问题 日本語の質問", "y"}}, 0};
    add("completion 1", "dc " + words("c1", 5));
    add("completion 2", "中文的问题");
    p.short_answer =
        paper::Section<paper::ShortAnswerQuestion>{"ds", {{words("s1", 6), "x"}, {words("s2", 6), "y"}}, 0};
    add("short answer 1", "ds " + words("s1", 6));
    add("short answer 2", words("s2", 6));
    p.essay = paper::Section<paper::EssayQuestion>{"de", {{words("e1", 12), 3, "x"}, {words("e2", 12), 5, "y"}}, 10};
    add("essay 1", "de " + words("e1", 12));
    add("essay 2", words("e2", 12));
    return t;
}

// Enough tall items to cross many page boundaries, each at another point of an item:
// questions with one to seven answers, matching sections of two to nine rows, short answers
// with their room, essays with their lines.
Sample across_pages() {
    Sample t;
    paper::Paper& p = t.paper;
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
        t.items.push_back({"question " + std::to_string(i), split(all)});
    }
    p.matching = paper::Section<paper::MatchingSection>{"dkw1 dkw2 dkw3", {}, 0};
    for (int i = 1; i <= 10; ++i) {
        paper::MatchingSection section;
        std::string all;
        for (int row = 1; row <= 2 + i % 8; ++row) {
            std::string r = "k";
            r += std::to_string(i) + "r" + std::to_string(row);
            section.statements.push_back(words(r + "s", 1 + row % 4));
            section.answers.push_back(words(r + "a", 2));
            all += " " + section.statements.back() + " " + section.answers.back();
        }
        p.matching->items.push_back(section);
        t.items.push_back({"matching section " + std::to_string(i), split(all)});
    }
    p.short_answer = paper::Section<paper::ShortAnswerQuestion>{words("ds", 10), {}, 0};
    for (int i = 1; i <= 15; ++i) {
        p.short_answer->items.push_back({words("s" + std::to_string(i), 4 + (i * 5) % 20), std::nullopt});
        t.items.push_back({"short answer " + std::to_string(i),
                           split((i == 1 ? words("ds", 10) + " " : "") + p.short_answer->items.back().question)});
    }
    p.essay = paper::Section<paper::EssayQuestion>{words("de", 10), {}, 0};
    for (int i = 1; i <= 10; ++i) {
        p.essay->items.push_back({words("e" + std::to_string(i), 10), static_cast<std::int16_t>(3 + i), std::nullopt});
        t.items.push_back({"essay " + std::to_string(i),
                           split((i == 1 ? words("de", 10) + " " : "") + p.essay->items.back().question)});
    }
    return t;
}

// Texts a teacher might type that look like markup, or are no text at all, and what each
// shows as (a control character or a byte outside UTF-8 as U+FFFD).
struct Hostile {
    std::string typed;
    std::string shown;
};

const std::string kFffd = "\xEF\xBF\xBD";

std::vector<Hostile> hostile_texts() {
    std::string long_line;
    while (long_line.size() < 240) long_line += "lengthy ";
    long_line += std::string(254 - long_line.size(), 'z');
    return {
        {"<b>bold</b> &amp; \"quoted\" 'single' <w:t>", "<b>bold</b> &amp; \"quoted\" 'single' <w:t>"},
        {"]]> <![CDATA[x]]> <?xml?> <!-- c -->", "]]> <![CDATA[x]]> <?xml?> <!-- c -->"},
        {"bell\x07 escape\x1b[31m del\x7f nul", "bell" + kFffd + " escape" + kFffd + "[31m del" + kFffd + " nul"},
        {"caf\xE9 \xFF\xFE lone\xC3", "caf" + kFffd + " " + kFffd + kFffd + " lone" + kFffd},
        {"next\xC2\x85line \xEF\xBF\xBF", "next" + kFffd + "line " + kFffd},
        {"中文 日本語 emoji \xF0\x9F\x98\x80 é", "中文 日本語 emoji \xF0\x9F\x98\x80 é"},
        {long_line, long_line},
    };
}

Sample hostile() {
    Sample t;
    paper::Paper& p = t.paper;
    const std::vector<Hostile> texts = hostile_texts();
    p.header = paper::Header{texts[0].typed, texts[1].typed, texts[2].typed};
    p.true_false = paper::Section<paper::TrueFalseStatement>{texts[0].typed, {}, 1};
    p.multiple_choice = paper::Section<paper::MultipleChoiceQuestion>{texts[1].typed, {}, 1};
    p.matching = paper::Section<paper::MatchingSection>{texts[2].typed, {{{}, {}, {}}}, 1};
    p.essay = paper::Section<paper::EssayQuestion>{texts[3].typed, {}, 1};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string tag = "h" + std::to_string(i + 1) + " ";
        p.true_false->items.push_back({tag + texts[i].typed, true});
        p.multiple_choice->items.push_back({tag + texts[i].typed, {texts[i].typed, "x"}, 0});
        p.matching->items[0].statements.push_back(tag + texts[i].typed);
        p.matching->items[0].answers.push_back(texts[i].typed);
        p.essay->items.push_back({tag + texts[i].typed, 1, std::nullopt});
    }
    return t;
}

// A place a word was printed at.
struct Placed {
    std::size_t page;
    const Word* word;
};

// One document as LibreOffice printed it, its words indexed.
class Reading {
public:
    explicit Reading(Printed printed) : printed_(std::move(printed)) {
        for (std::size_t page = 0; page < printed_.pages.size(); ++page)
            for (const Word& word : printed_.pages[page].words) placed_[word.text].push_back({page, &word});
    }

    const Printed& printed() const { return printed_; }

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

    std::size_t count(const std::string& word) const {
        const auto found = placed_.find(word);
        return found == placed_.end() ? 0 : found->second.size();
    }

    // Every item whole on one page and the items in the order given.
    void expect_whole_and_in_order(const std::vector<PrintedItem>& items) const {
        std::pair<std::size_t, double> previous{0, 0};
        for (const PrintedItem& item : items) {
            const Placed first = at(item.words.front());
            for (const std::string& word : item.words)
                EXPECT_EQ(at(word).page, first.page) << item.name << ": " << word << " printed on another page";
            const std::pair<std::size_t, double> place{first.page, first.word->top};
            EXPECT_GE(place, previous) << item.name << " printed before the item it follows";
            previous = place;
        }
    }

    // "Page n of m" on every page, each page of the size given, and every font embedded.
    void expect_pages(double width, double height) const {
        EXPECT_EQ(printed_.unembedded_fonts, std::vector<std::string>{});
        for (std::size_t page = 0; page < printed_.pages.size(); ++page) {
            const std::string footer =
                "Page " + std::to_string(page + 1) + " of " + std::to_string(printed_.pages.size());
            EXPECT_NE(printed_.pages[page].text.find(footer), std::string::npos) << footer;
            EXPECT_NEAR(printed_.pages[page].width, width, 1);
            EXPECT_NEAR(printed_.pages[page].height, height, 1);
        }
    }

private:
    Printed printed_;
    std::map<std::string, std::vector<Placed>> placed_;
};

constexpr double kA4Width = 595.3;
constexpr double kA4Height = 841.9;

// The documents the suite reads, made and converted once: each sample as ODT and as DOCX.
class Documents : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (missing_office_tools()) return;
        folder = std::make_unique<TempDir>();
        std::vector<std::string> names;
        const auto make = [&names](const std::string& stem, const layouts::document::Document& doc) {
            folder->write(stem + "-odt.odt", layouts::odt_package(doc));
            folder->write(stem + "-docx.docx", layouts::docx_package(doc));
            names.push_back(stem + "-odt.odt");
            names.push_back(stem + "-docx.docx");
        };
        const PageOptions a4{PaperSize::a4, false, "quiz.txt"};
        const PageOptions letter{PaperSize::letter, false, "quiz.txt"};
        const PageOptions large{PaperSize::a4, true, "quiz.txt"};
        make("every-a4", layouts::test_document(every_kind().paper, a4));
        make("every-letter", layouts::test_document(every_kind().paper, letter));
        make("every-large", layouts::test_document(every_kind().paper, large));
        make("every-key", layouts::key_document(every_kind().paper, a4));
        make("every-key-large", layouts::key_document(every_kind().paper, large));
        make("across", layouts::test_document(across_pages().paper, a4));
        make("hostile", layouts::test_document(hostile().paper, a4));
        make("hostile-large", layouts::test_document(hostile().paper, large));
        convert_to_pdf(*folder, names);
    }
    static void TearDownTestSuite() { folder.reset(); }

    void SetUp() override {
        if (const auto missing = missing_office_tools()) GTEST_SKIP() << "documents not opened: " << *missing;
    }

    static Reading read(const std::string& stem) { return Reading(read_pdf(*folder, stem + ".pdf")); }

    static std::unique_ptr<TempDir> folder;
};

std::unique_ptr<TempDir> Documents::folder;

// Each document as both formats.
const std::vector<std::string> kFormats{"odt", "docx"};

TEST_F(Documents, EveryKindPrintsWholeInOrderOnThePaperAsked) {
    for (const std::string& format : kFormats) {
        for (const auto& [size, width, height] :
             std::vector<std::tuple<std::string, double, double>>{{"a4", kA4Width, kA4Height}, {"letter", 612, 792}}) {
            SCOPED_TRACE(format + " on " + size);
            const Reading r = read("every-" + size + "-" + format);
            r.expect_pages(width, height);
            EXPECT_EQ(r.printed().title, "hcourse - htopic");
            r.expect_whole_and_in_order(every_kind().items);
            const std::string& first = r.printed().pages.front().text;
            EXPECT_NE(first.find("Name:"), std::string::npos);
            EXPECT_NE(first.find("Score:"), std::string::npos);
            EXPECT_NE(first.find("2 points each, 12 points"), std::string::npos);
            // The course and the date on one line, the topic under it.
            EXPECT_NEAR(r.at("hcourse").word->bottom, r.at("hdate").word->bottom, 1);
            EXPECT_GT(r.at("hdate").word->left, r.at("hcourse").word->right + 200);
            EXPECT_GT(r.at("htopic").word->top, r.at("hcourse").word->bottom - 1);
            // The numbers hang: a long statement's later lines start under its first word.
            const Word& t2 = *r.at("t2w1").word;
            double lowest = t2.top;
            for (const std::string& word : split(words("t2", 40))) {
                EXPECT_GE(r.at(word).word->left, t2.left - 0.5) << word << " left of its statement's first word";
                lowest = std::max(lowest, r.at(word).word->top);
            }
            EXPECT_GT(lowest, t2.bottom) << "the long statement did not wrap";
            // The answer blank stands beside the number: the statements start well inside.
            EXPECT_GT(r.at("t1w1").word->left, r.at("dtw1").word->left + 60);
            // Short possible answers three to a line.
            EXPECT_NEAR(r.at("m1a1w1").word->bottom, r.at("m1a3w1").word->bottom, 1);
            EXPECT_GT(r.at("m1a3w1").word->left, r.at("m1a2w1").word->left);
            // Matching rows as typed: statement n beside answer n, the columns aligned.
            for (int row = 1; row <= 6; ++row) {
                const std::string n = std::to_string(row);
                EXPECT_NEAR(r.at("k" + n + "s").word->bottom, r.at("k" + n + "a").word->bottom, 1) << "row " << n;
                EXPECT_NEAR(r.at("k" + n + "s").word->left, r.at("k1s").word->left, 0.5) << "row " << n;
            }
            EXPECT_NEAR(r.at("k8a").word->left, r.at("k1a").word->left, 0.5);
            EXPECT_GT(r.at("k8a").word->top, r.at("k7a").word->bottom - 1);
        }
    }
}

TEST_F(Documents, ItemsAndMatchingSectionsStayOnOnePageAcrossBreaks) {
    for (const std::string& format : kFormats) {
        SCOPED_TRACE(format);
        const Reading r = read("across-" + format);
        ASSERT_GE(r.printed().pages.size(), 6u);
        r.expect_pages(kA4Width, kA4Height);
        r.expect_whole_and_in_order(across_pages().items);
        // Each matching section's own copy of the directions stands on the page of its first
        // row.
        for (int i = 1; i <= 10; ++i) {
            std::string first_row = "k";
            first_row += std::to_string(i) + "r1sw1";
            std::size_t directions_on_page = 0;
            for (const Word& word : r.printed().pages[r.at(first_row).page].words)
                if (word.text == "dkw3" && word.bottom < r.at(first_row).word->top) ++directions_on_page;
            EXPECT_GE(directions_on_page, 1u) << "matching section " << i << " apart from its directions";
        }
    }
}

// Large print: bigger type; a matching section's blanks stay beside its statements and its
// answer column beside them on the one page (six statements and eight answers).
TEST_F(Documents, LargePrintKeepsAMatchingSectionTogetherWithItsRowsAligned) {
    for (const std::string& format : kFormats) {
        SCOPED_TRACE(format);
        const Reading large = read("every-large-" + format);
        const Reading regular = read("every-a4-" + format);
        large.expect_pages(kA4Width, kA4Height);
        large.expect_whole_and_in_order(every_kind().items);
        const Word& big = *large.at("t1w1").word;
        const Word& small = *regular.at("t1w1").word;
        EXPECT_GT(big.bottom - big.top, 1.4 * (small.bottom - small.top));
        EXPECT_GT(large.printed().pages.size(), regular.printed().pages.size());
        // The blank above the statement: the statement starts near the margin.
        EXPECT_LT(big.left, small.left);
        const std::size_t page = large.at("k1s").page;
        for (int row = 1; row <= 8; ++row) {
            const std::string n = std::to_string(row);
            EXPECT_EQ(large.at("k" + n + "a").page, page) << "answer " << n << " left its statements";
            if (row > 6) continue;
            EXPECT_NEAR(large.at("k" + n + "s").word->bottom, large.at("k" + n + "a").word->bottom, 1) << "row " << n;
            EXPECT_GT(large.at("k" + n + "s").word->left, large.at("dk").word->left + 100) << "no blank beside " << n;
        }
    }
}

// The printed words in reading order, joined by spaces: page by page, the page's left half
// before its right, line by line from the top, each line from the left.
std::string reading_text(const Printed& printed) {
    std::string text;
    for (const PrintedPage& page : printed.pages) {
        for (const bool right : {false, true}) {
            std::vector<const Word*> words;
            for (const Word& word : page.words)
                if ((word.left >= page.width / 2) == right) words.push_back(&word);
            std::sort(words.begin(), words.end(), [](const Word* a, const Word* b) {
                // Words whose bottoms lie within 3 points are on one line.
                return std::abs(a->bottom - b->bottom) < 3 ? a->left < b->left : a->bottom < b->bottom;
            });
            for (const Word* word : words) text += word->text + " ";
        }
    }
    return text;
}

// The key's sections two columns to the page, balanced, each answer in order; in large print
// too, over more pages.
TEST_F(Documents, KeyGivesEveryAnswerInOrderInTwoColumns) {
    for (const std::string& format : kFormats) {
        for (const bool large : {false, true}) {
            SCOPED_TRACE(format + (large ? " in large print" : ""));
            const Reading r = read(std::string(large ? "every-key-large-" : "every-key-") + format);
            r.expect_pages(kA4Width, kA4Height);
            EXPECT_EQ(r.printed().title, "hcourse - htopic - Answer key");
            const std::string text = reading_text(r.printed());
            std::size_t at = 0;
            // (The points are left out: poppler cuts some of their italic words in two.)
            for (const std::string phrase :
                 {"hcourse", "ANSWER KEY", "TOTAL: 50 points", "TRUE/FALSE", "1. True", "6. True", "MULTIPLE CHOICE",
                  "1. A. m1a1w1", "4. A. m4a1w1", "MATCHING", "6. (no key)", "COMPLETION", "1. x", "2. y",
                  "SHORT ANSWER", "ESSAY", "1. x", "2. y"}) {
                const std::size_t found = text.find(phrase, at);
                ASSERT_NE(found, std::string::npos) << phrase << " missing or out of order in:\n" << text;
                at = found + std::string(phrase).size();
            }
            if (large) continue;
            ASSERT_EQ(r.printed().pages.size(), 1u);
            const double half = r.printed().pages.front().width / 2;
            EXPECT_LT(r.at("TRUE/FALSE").word->left, half);
            EXPECT_GT(r.at("ESSAY").word->left, half) << "the columns are not balanced:\n"
                                                      << r.printed().pages.front().text;
        }
    }
}

// Nothing typed becomes markup: each text reads back as typed (U+FFFD for what no XML holds),
// in LibreOffice and in pandoc, in every kind of item, and every document opens.
TEST_F(Documents, HostileTextsReadBackAsTyped) {
    const std::vector<Hostile> texts = hostile_texts();
    for (const std::string stem : {"hostile", "hostile-large"}) {
        for (const std::string& format : kFormats) {
            SCOPED_TRACE(stem + "-" + format);
            const std::string pandoc = pandoc_text(*folder, stem + "-" + format + "." + format);
            const Reading r = read(stem + "-" + format);
            std::string printed;
            for (const PrintedPage& page : r.printed().pages)
                for (const Word& word : page.words) printed += word.text + " ";
            for (std::size_t i = 0; i < texts.size(); ++i) {
                // Four items hold it after its tag, and one answer of a question and the
                // matching column without.
                std::string tagged = "h";
                tagged += std::to_string(i + 1) + " " + texts[i].shown;
                std::size_t found = 0;
                for (std::size_t at = pandoc.find(tagged); at != std::string::npos; at = pandoc.find(tagged, at + 1))
                    ++found;
                EXPECT_EQ(found, 4u) << "item " << i + 1 << " in pandoc's reading:\n" << pandoc;
                // LibreOffice prints each word of it (a long word may wrap).
                for (const std::string& word : split(texts[i].shown)) {
                    if (word.size() < 60) {
                        EXPECT_NE(printed.find(word + " "), std::string::npos) << "item " << i + 1 << ": " << word;
                    }
                }
            }
            EXPECT_EQ(pandoc.find("<b>bold</b> &amp;"), pandoc.find(texts[0].shown));
        }
    }
}

std::string example(const std::string& name) {
    std::ifstream file(std::string(ZUFTEST_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The program itself: the documents beside every text file it writes, the version's own, an
// earlier one kept as NAME~; pandoc reads each.
TEST(DocumentsProgram, WritesBothBesideEveryTextFile) {
    TempDir dir;
    put_default_directions(dir);
    const Finished run = run_command(
        dir, {binary(), "--key", "--odt", "--docx", "--versions=2", "--seed=7", "--paper=letter", "--large-print"},
        example("biology-with-key.ans"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(dir.read("biology.txt"), example("biology.txt"));
    EXPECT_FALSE(dir.exists("biology.html"));
    for (const std::string stem :
         {"biology", "biology-key", "biology-A", "biology-A-key", "biology-B", "biology-B-key"})
        for (const std::string extension : {".odt", ".docx"})
            EXPECT_TRUE(dir.read(stem + extension).starts_with("PK\x03\x04")) << stem << extension;
    if (!missing_office_tools()) {
        EXPECT_NE(pandoc_text(dir, "biology-B.docx").find("Version B"), std::string::npos);
        EXPECT_NE(pandoc_text(dir, "biology-A-key.odt").find("Seed: 7"), std::string::npos);
        EXPECT_NE(pandoc_text(dir, "biology.odt").find("Every living thing is made of one or more cells."),
                  std::string::npos);
    }

    // Again without the key part and with --odt alone: the earlier document is kept as NAME~,
    // and the key's is left as it was.
    const std::string first = dir.read("biology.odt");
    const std::string key = dir.read("biology-key.odt");
    const std::string docx = dir.read("biology.docx");
    std::filesystem::remove(dir.file("biology.txt"));
    const Finished again = run_command(dir, {binary(), "--odt", "--paper=a4"}, example("biology.ans"));
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(dir.read("biology.odt~"), first);
    EXPECT_NE(dir.read("biology.odt"), first);
    EXPECT_EQ(dir.read("biology-key.odt"), key);
    EXPECT_EQ(dir.read("biology.docx"), docx);
    EXPECT_FALSE(dir.exists("biology.docx~"));
}

// A folder of a document's name has the test file's name asked again, as for every file
// written beside the test file.
TEST(DocumentsProgram, AFolderOfItsNameHasTheTestFilesNameAskedAgain) {
    TempDir dir;
    put_default_directions(dir);
    ASSERT_EQ(::mkdir(dir.file("quiz.docx").c_str(), 0755), 0);
    const Finished run =
        run_command(dir, {binary(), "--odt", "--docx"}, "quiz.txt\nother.txt\n" + flow::decline_from(0));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err,
              "zuftest: input line 1: 'quiz.txt' would have a file written beside it over the folder 'quiz.docx'; "
              "asked again\n");
    EXPECT_FALSE(dir.exists("quiz.txt"));
    EXPECT_FALSE(dir.exists("quiz.odt"));
    EXPECT_TRUE(dir.read("other.odt").starts_with("PK\x03\x04"));
    EXPECT_TRUE(dir.read("other.docx").starts_with("PK\x03\x04"));
}

// A test file whose document would be the test file itself is refused, and asked for again.
TEST(DocumentsProgram, ThatWouldBeTheTestFileItselfIsRefused) {
    TempDir dir;
    put_default_directions(dir);
    const Finished run = run_command(dir, {binary(), "--docx"}, "quiz.docx\nquiz.txt\n" + flow::decline_from(0));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err,
              "zuftest: input line 1: 'quiz.docx' would have a file of its own name written beside it; "
              "asked again\n");
    EXPECT_TRUE(dir.read("quiz.docx").starts_with("PK\x03\x04"));
}

// The examples: the biology quiz's documents, rebuilt byte for byte from its answers.
TEST(DocumentsExample, GivesItsDocuments) {
    TempDir dir;
    put_default_directions(dir);
    const Finished run =
        run_command(dir, {binary(), "--key", "--odt", "--docx", "--paper=a4"}, example("biology-with-key.ans"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(dir.read("biology.odt") == example("biology.odt")) << "examples/biology.odt differs";
    EXPECT_TRUE(dir.read("biology.docx") == example("biology.docx")) << "examples/biology.docx differs";
}

}  // namespace
}  // namespace e2e
