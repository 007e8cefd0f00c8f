// A bank of 10,000 questions of every kind, imported from its GIFT and from its Moodle XML file
// with the key part, beside the floor of the same test typed: the same answers through a pipe,
// which the dialogue takes in the same way. The difference is what reading the bank costs.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "exchange/bank_answers.hpp"
#include "exchange/gift.hpp"
#include "exchange/moodle_xml.hpp"
#include "figures.hpp"
#include "measured_run.hpp"
#include "median.hpp"

namespace bench {
namespace {

constexpr int kRuns = 5;

std::string text(const char* what, int i) {
    return std::string(what) + " number " + std::to_string(i) + " of the bank, a text of a usual length";
}

// 10,000 questions: 2,000 true/false, 2,000 multiple choice, 1,000 matching, 2,000 completion,
// 2,000 short answer and 1,000 essay questions, each kind worth 1 point.
paper::Paper bank_paper() {
    paper::Paper p;
    p.header = paper::Header{"Biology 101", "Cells", ""};
    p.general_directions.emplace();
    auto& tf = p.true_false.emplace();
    auto& mc = p.multiple_choice.emplace();
    auto& matching = p.matching.emplace();
    auto& completion = p.completion.emplace();
    auto& short_answer = p.short_answer.emplace();
    auto& essay = p.essay.emplace();
    for (auto* points :
         {&tf.points, &mc.points, &matching.points, &completion.points, &short_answer.points, &essay.points})
        *points = 1;
    for (int i = 0; i < 2000; ++i) {
        tf.items.push_back({text("Statement", i), i % 2 == 0});
        mc.items.push_back({text("Question", i), {"one answer", "another", "a third", "the last"}, i % 4});
        completion.items.push_back({text("Statement", i), "a word"});
        short_answer.items.push_back({text("Question", i), "a short answer"});
    }
    for (int i = 0; i < 1000; ++i) {
        paper::MatchingSection section;
        for (int s = 0; s < 4; ++s) {
            section.statements.push_back(text("Statement", s));
            section.answers.push_back(text("Answer", s));
            section.keys.emplace_back(s);
        }
        matching.items.push_back(section);
        essay.items.push_back({text("Essay question", i), 10, "what a good answer says"});
    }
    return p;
}

// Each run makes the test file anew: an existing one would be asked about.
double cpu_ms(const support::TempDir& dir, const std::vector<std::string>& argv, const std::string& input) {
    std::filesystem::remove(dir.file("bank.txt"));
    const Measured run = run_measured({argv, dir.path(), input, "", ""});
    if (run.status != 0) throw std::runtime_error(argv[1] + ": the run did not end normally");
    return run.cpu_ms;
}

}  // namespace

void add_import_figure(Table& table, const support::TempDir& dir) {
    const paper::Paper paper = bank_paper();
    dir.write("bank.gift", exchange::render_gift(paper).bytes);
    dir.write("bank.xml", exchange::render_moodle_xml(paper).bytes);
    std::string typed = "bank.txt\n";
    for (const std::string& line : exchange::dialogue_answers(paper, true)) typed += line + "\n";
    std::vector<double> gift, xml, floor;
    for (int i = 0; i < kRuns; ++i) {
        gift.push_back(cpu_ms(dir, {ZUFTEST_BINARY, "--import=bank.gift", "--key"}, "bank.txt\n"));
        xml.push_back(cpu_ms(dir, {ZUFTEST_BINARY, "--import=bank.xml", "--key"}, "bank.txt\n"));
        floor.push_back(cpu_ms(dir, {ZUFTEST_BINARY, "--key"}, typed));
    }
    table.group("CPU time of a run importing a bank of 10,000 questions with its key, median of " +
                std::to_string(kRuns) + " runs; floor: the same answers typed through a pipe");
    table.add({"10,000 questions from GIFT", median(gift), median(floor), "ms", "well under 1,000 ms"});
    table.add({"10,000 questions from Moodle XML", median(xml), median(floor), "ms", "well under 1,000 ms"});
}

}  // namespace bench
