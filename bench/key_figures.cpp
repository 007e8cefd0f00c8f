// Bytes and write calls per editing key, at the program's first text prompt with a line of 60
// characters typed, and with one of 241 that wraps over four rows. The bytes are those that arrive at the terminal's
// master for the key; the write calls are the program's own, from /proc/<pid>/io (syscw) before and after. After each
// key the screen is compared with the line the key should leave; a row whose screen differs
// says so, since its figures then count a key that did something other than the edit.
#include <vector>

#include "figures.hpp"
#include "key_cases.hpp"
#include "median.hpp"
#include "prompt.hpp"
#include "settle.hpp"

namespace bench {
namespace {

constexpr int kRuns = 5;
constexpr char kClearLine = '\x19';  // Ctrl+Y

struct Counted {
    double bytes;
    double writes;
    bool set_up;       // the line stood as it should before the key
    bool as_expected;  // and as the key should leave it after
    bool unchanged;    // or as it was
};

// Whether the rows from the prompt's on show the edit's line, the row after it blank, and the
// cursor where the edit leaves it.
bool shows(const PtyChild& child, const Edit& edit) {
    const Shown want = shown(edit);
    const support::VtermScreen& screen = child.screen();
    const int prompt_row = screen.cursor().row - want.cursor_row;
    if (prompt_row < 0 || screen.cursor().col != want.cursor_col) return false;
    for (std::size_t r = 0; r <= want.rows.size(); ++r) {
        const int row = prompt_row + static_cast<int>(r);
        if (row >= screen.rows()) break;
        if (screen.row_text(row) != (r < want.rows.size() ? want.rows[r] : std::string())) return false;
    }
    return true;
}

void send_settled(PtyChild& child, const std::string& keys) {
    if (keys.empty()) return;
    const Before before = before_keys(child);
    child.send(keys);
    settle(child, before, keys.size());
}

Counted count_key(PtyChild& child, const KeyCase& c) {
    send_settled(child, std::string(1, kClearLine) + c.typed + c.setup);
    const bool set_up = shows(child, c.before);
    const Before before = before_keys(child);
    child.send(c.key);
    settle(child, before, c.key.size());
    const ProcIo io = proc_io(child.pid());
    const Counted counted{static_cast<double>(child.received() - before.received),
                          static_cast<double>(io.syscw - before.io.syscw), set_up, shows(child, c.expected),
                          shows(child, c.before)};
    send_settled(child, c.after);
    return counted;
}

}  // namespace

void add_key_figures(Table& table, const support::TempDir& dir) {
    const std::vector<KeyCase> cases = key_cases();
    const auto child = program_at_prompt(dir);
    struct Runs {
        std::vector<double> bytes, writes;
        bool set_up = true;
        bool as_expected = true;
        bool unchanged = true;
    };
    std::vector<Runs> runs(cases.size());
    for (int run = 0; run < kRuns; ++run)
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Counted counted = count_key(*child, cases[i]);
            runs[i].bytes.push_back(counted.bytes);
            runs[i].writes.push_back(counted.writes);
            runs[i].set_up = runs[i].set_up && counted.set_up;
            runs[i].as_expected = runs[i].as_expected && counted.as_expected;
            runs[i].unchanged = runs[i].unchanged && counted.unchanged;
        }
    auto note = [](const Runs& r) -> std::string {
        if (!r.set_up) return "the line before the key was not as typed";
        if (r.as_expected) return "";
        return r.unchanged ? "the key left the line as it was" : "the screen differs from the edit";
    };
    table.group("Bytes per key at a text prompt 80 columns wide, a line of " + std::to_string(short_line().size()) +
                " characters typed, or one of " + std::to_string(wrapped_line().size()) +
                " over four rows (median of " + std::to_string(kRuns) +
                " runs); floor: the bytes that change on the screen");
    for (std::size_t i = 0; i < cases.size(); ++i)
        table.add(
            {cases[i].name, median(runs[i].bytes), static_cast<double>(cases[i].floor.size()), "B", note(runs[i])});
    table.group("Write calls per key (syscw), median of " + std::to_string(kRuns) + " runs; floor: 1");
    for (std::size_t i = 0; i < cases.size(); ++i)
        table.add({cases[i].name, median(runs[i].writes), 1, "writes", note(runs[i])});
}

}  // namespace bench
