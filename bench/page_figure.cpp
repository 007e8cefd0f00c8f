// The print view's page of a test of 1,000 items, rendered from the paper and written to its
// file, beside its floor: the test file of the same paper rendered and written the same way.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "console/replace_file.hpp"
#include "figures.hpp"
#include "layouts/html_page.hpp"
#include "layouts/render.hpp"
#include "median.hpp"

namespace bench {
namespace {

// An odd count, so median() returns one measured value, the 16th of 31 in order, and never
// averages two.
constexpr int kRuns = 31;
// Only the essay loop in thousand_items() reads this total; the other sections have fixed counts
// that add up to 950. A larger value therefore adds essay questions alone, and one below 950 would
// still give 950 items.
constexpr int kItems = 1000;

std::string sentence(int n) {
    return "Statement " + std::to_string(n) + " of the test, about as long as a teacher types one.";
}

}  // namespace

// 1,000 items of every kind, with answer keys, as a long test holds them.
paper::Paper thousand_items() {
    paper::Paper p;
    p.header = paper::Header{"Biology 101", "Cells and Life", "October 14"};
    p.general_directions = "General Directions: Completely follow the directions at the beginning of each section.";
    p.true_false = paper::Section<paper::TrueFalseStatement>{"TRUE/FALSE: Write True or False.", {}, 1};
    p.multiple_choice = paper::Section<paper::MultipleChoiceQuestion>{"MULTIPLE CHOICE: Write the letter.", {}, 2};
    p.matching = paper::Section<paper::MatchingSection>{"MATCHING: Write the letter.", {}, 1};
    p.completion = paper::Section<paper::CompletionStatement>{"COMPLETION: Fill in the blank.", {}, 2};
    p.short_answer = paper::Section<paper::ShortAnswerQuestion>{"SHORT ANSWER: Answer briefly.", {}, 3};
    p.essay = paper::Section<paper::EssayQuestion>{"Essay: Answer in paragraph form.", {}, 10};
    // Runs on through all the sections, so the statements are numbered 1 to 1,000 without repeats.
    int n = 0;
    for (int i = 0; i < 250; ++i) p.true_false->items.push_back({sentence(++n), i % 2 == 0});
    for (int i = 0; i < 250; ++i)
        p.multiple_choice->items.push_back({sentence(++n), {"nucleus", "ribosome", "cell wall", "vacuole"}, 1});
    // Matching counts by statement, not by section: 20 sections of 10 make 200 items.
    for (int s = 0; s < 20; ++s) {
        paper::MatchingSection section;
        for (int i = 0; i < 10; ++i) {
            section.statements.push_back(sentence(++n));
            section.answers.push_back("answer " + std::to_string(i));
            // The keys run backwards, 9 for the first statement down to 0 for the last, so each
            // answer is used exactly once.
            section.keys.emplace_back(static_cast<std::size_t>(9 - i));
        }
        p.matching->items.push_back(section);
    }
    for (int i = 0; i < 150; ++i) p.completion->items.push_back({sentence(++n), "cytoplasm"});
    for (int i = 0; i < 100; ++i) p.short_answer->items.push_back({sentence(++n), "a cell membrane"});
    // Tests n rather than i, to fill up to the total: n is 950 here, which leaves 50 essay
    // questions.
    for (int i = 0; n < kItems; ++i) p.essay->items.push_back({sentence(++n), 8, "what a good answer says"});
    return p;
}

namespace {

// Calls render() inside the timed span, so the result covers both building the text and writing
// it; a caller must pass a callable, not text already rendered.
template <typename Render>
double written_ms(const std::string& file, Render render) {
    const auto start = std::chrono::steady_clock::now();
    console::replace_file(file, render());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void add_page_figure(Table& table, const support::TempDir& dir) {
    // Built once, before any clock starts, so making the paper counts for neither side.
    const paper::Paper paper = thousand_items();
    const layouts::PageOptions options{layouts::PaperSize::a4, false, "bio.txt"};
    const std::string page = dir.file("bio.html");
    const std::string text = dir.file("bio.txt");
    std::vector<double> page_ms, text_ms, ratios;
    for (int i = 0; i < kRuns; ++i) {
        // Turn about, so that neither side always finds the caches as the other left them.
        if (i % 2 == 1) text_ms.push_back(written_ms(text, [&] { return layouts::render_test(paper); }));
        page_ms.push_back(written_ms(page, [&] { return layouts::render_html(paper, options); }));
        if (i % 2 == 0) text_ms.push_back(written_ms(text, [&] { return layouts::render_test(paper); }));
        // Whichever side went first, both have run by now, so the two last entries belong to this
        // same turn.
        ratios.push_back(page_ms.back() / text_ms.back());
    }
    const auto kilobytes = [](const std::string& file) {
        // Rounds to the nearest thousand bytes: 1,499 gives 1 kB and 1,500 gives 2 kB.
        return std::to_string((std::filesystem::file_size(file) + 500) / 1000) + " kB";
    };
    table.group("The print view's page, rendered and written, median of " + std::to_string(kRuns) +
                " paired runs, the ratio pair by pair; floor: the test file of the same paper");
    // The last value is the median of the 31 paired ratios, so it can differ from the quotient of
    // the two medians shown.
    table.add({"1,000 items of every kind", median(page_ms), median(text_ms), "ms",
               "page " + kilobytes(page) + ", test file " + kilobytes(text), median(ratios)});
    // remove() returns false for a path that does not exist, so this holds whether or not such a
    // file is there.
    std::filesystem::remove(dir.file("bio.html~"));
    std::filesystem::remove(dir.file("bio.txt~"));
}

}  // namespace bench
