// Start-up to the first screen: from just before the fork until the title screen's 16 rows
// stand on the terminal's screen, as the bytes that complete them are read from the master.
// Its floor is zuftest_title_floor, a bare program that writes the same rows with the same
// colours in one write. The benchmark's terminal answers a background-colour query and a
// device-attributes query as soon as it sees them (see terminal_queries.hpp).
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "figures.hpp"
#include "median.hpp"
#include "pty_child.hpp"
#include "support/process.hpp"
#include "title_screen_bytes.hpp"

namespace bench {
namespace {

constexpr int kRuns = 31;

bool title_shown(const support::VtermScreen& screen, const std::array<std::string, kTitleRows>& rows) {
    for (int r = 0; r < kTitleRows; ++r)
        if (screen.row_text(r) != rows[static_cast<std::size_t>(r)]) return false;
    return true;
}

double startup_ms(const std::string& binary, const support::TempDir& dir,
                  const std::array<std::string, kTitleRows>& rows) {
    PtyChild child({binary}, dir.path());
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    std::size_t line_feeds = 0;
    for (;;) {
        const PtyChild::Taken taken = child.pump(support::remaining_ms(deadline));
        line_feeds += static_cast<std::size_t>(std::count(taken.bytes.begin(), taken.bytes.end(), '\n'));
        // Looked at only once enough rows have come: the look costs the same for both.
        if (line_feeds >= kTitleRows && title_shown(child.screen(), rows))
            return std::chrono::duration<double, std::milli>(taken.at - child.started()).count();
        if (child.output_ended() || support::remaining_ms(deadline) == 0)
            throw std::runtime_error(binary + " did not show the title screen");
    }
}

}  // namespace

void add_startup_figure(Table& table, const support::TempDir& dir) {
    const std::array<std::string, kTitleRows> rows = title_screen_rows();
    std::vector<double> program_ms, floor_ms;
    for (int i = 0; i < kRuns; ++i) {
        if (i % 2 == 1) floor_ms.push_back(startup_ms(TITLE_FLOOR_BINARY, dir, rows));
        program_ms.push_back(startup_ms(ZUFTEST_BINARY, dir, rows));
        if (i % 2 == 0) floor_ms.push_back(startup_ms(TITLE_FLOOR_BINARY, dir, rows));
    }
    table.group("Start-up to the first screen on a pseudo-terminal, median of " + std::to_string(kRuns) +
                " paired runs; floor: a bare program writing the same 16 rows");
    table.add({"fork to the title screen's 16 rows", median(program_ms), median(floor_ms), "ms", ""});
}

}  // namespace bench
