// Peak memory of a run that writes 26 shuffled versions of a long test, beside the same run
// writing 2: the versions are drawn, written and let go one at a time, so the number of
// versions should not show in the figure.
#include <string>
#include <vector>

#include "answers.hpp"
#include "figures.hpp"
#include "measured_run.hpp"
#include "median.hpp"

namespace bench {
namespace {

constexpr int kRuns = 7;
constexpr int kStatements = 16000;

Measured versions_run(const support::TempDir& dir, const std::string& input, int versions) {
    return run_measured(
        {{ZUFTEST_BINARY, "--versions=" + std::to_string(versions), "--seed=1"}, dir.path(), input, "", ""});
}

}  // namespace

void add_versions_figure(Table& table, const support::TempDir& dir) {
    const std::string input = answers(kStatements, 0);
    std::vector<double> many, two, ratios;
    for (int i = 0; i < kRuns; ++i) {
        two.push_back(versions_run(dir, input, 2).peak_kib);
        many.push_back(versions_run(dir, input, 26).peak_kib);
        ratios.push_back(many.back() / two.back());
    }
    table.group("Peak memory of the child (ru_maxrss) writing shuffled versions, median of " + std::to_string(kRuns) +
                " runs taking turns; floor: the same run writing 2 versions");
    table.add({"16,000 statements, 26 versions", median(many), median(two), "KiB", "", median(ratios)});
}

}  // namespace bench
