// Start-up to the first screen: from just before the fork until the title screen's 16 rows
// stand on the terminal's screen, as the bytes that complete them are read from the master.
// Measured on three kinds of terminal: one that answers the background-colour and the
// device-attributes queries at once, one that answers only the device attributes, and one
// that answers nothing (see terminal_queries.hpp). Its floor is zuftest_title_floor, a bare C
// program that writes the same rows with the same colours in one write. Each turn starts the
// floor and the program on each terminal, in an order that turns about; every ratio is the
// median of the turns' ratios.
#include <algorithm>
#include <array>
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

struct TerminalKind {
    const char* figure;
    Answering answering;
};

constexpr std::array<TerminalKind, 3> kKinds{{
    {"terminal answering both queries", Answering::everything},
    {"terminal answering only the device attributes", Answering::all_but_background},
    {"terminal answering nothing", Answering::nothing},
}};

bool title_shown(const support::VtermScreen& screen, const std::array<std::string, kTitleRows>& rows) {
    for (int r = 0; r < kTitleRows; ++r)
        if (screen.row_text(r) != rows[static_cast<std::size_t>(r)]) return false;
    return true;
}

double startup_ms(const std::string& binary, Answering answering, const support::TempDir& dir,
                  const std::array<std::string, kTitleRows>& rows) {
    PtyChild child({binary}, dir.path(), answering);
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
    std::vector<double> floor_ms;
    std::array<std::vector<double>, kKinds.size()> program_ms;
    for (int i = 0; i < kRuns; ++i) {
        // Floor first on even turns, last on odd ones, the terminals in turn between.
        if (i % 2 == 0) floor_ms.push_back(startup_ms(TITLE_FLOOR_BINARY, Answering::nothing, dir, rows));
        for (std::size_t k = 0; k < kKinds.size(); ++k) {
            const std::size_t kind = i % 2 == 0 ? k : kKinds.size() - 1 - k;
            program_ms[kind].push_back(startup_ms(ZUFTEST_BINARY, kKinds[kind].answering, dir, rows));
        }
        if (i % 2 == 1) floor_ms.push_back(startup_ms(TITLE_FLOOR_BINARY, Answering::nothing, dir, rows));
    }
    table.group("Start-up to the first screen on a pseudo-terminal, median of " + std::to_string(kRuns) +
                " turns, the ratio turn by turn; floor: a bare C program writing the same 16 rows");
    for (std::size_t k = 0; k < kKinds.size(); ++k)
        table.add({kKinds[k].figure, median(program_ms[k]), median(floor_ms), "ms", "",
                   median(ratios(program_ms[k], floor_ms))});
    table.add({"answering nothing, against answering both", median(program_ms[2]), median(program_ms[0]), "ms",
               "floor: the program on a terminal answering both", median(ratios(program_ms[2], program_ms[0]))});
}

}  // namespace bench
