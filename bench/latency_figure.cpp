// Key-to-echo latency: from a character written to the terminal's master until its echo has
// arrived there, at the program's first text prompt, typed at the end of the line. Its floor
// is zuftest_echo_floor on a terminal of its own: raw mode, read a byte, write it back. The two
// take turns key by key; after each key both are let settle, untimed, so that no key waits for
// the one before.
#include <stdexcept>
#include <vector>

#include "figures.hpp"
#include "median.hpp"
#include "prompt.hpp"
#include "settle.hpp"
#include "support/process.hpp"

namespace bench {
namespace {

constexpr int kKeys = 500;
constexpr int kKeysPerLine = 200;    // then the line is cleared, well before its 254 bytes
constexpr char kClearLine = '\x19';  // Ctrl+Y

double echo_us(PtyChild& child, char key) {
    const Before before = before_keys(child);
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    const Clock::time_point sent = Clock::now();
    child.send(std::string_view(&key, 1));
    for (;;) {
        const PtyChild::Taken taken = child.pump(support::remaining_ms(deadline));
        if (taken.bytes.find(key) != std::string::npos) {
            settle(child, before, 1);
            return std::chrono::duration<double, std::micro>(taken.at - sent).count();
        }
        if (child.output_ended() || support::remaining_ms(deadline) == 0)
            throw std::runtime_error("a key typed was not echoed");
    }
}

void clear_line(PtyChild& child) {
    const Before before = before_keys(child);
    child.send(std::string_view(&kClearLine, 1));
    settle(child, before, 1);
}

}  // namespace

void add_latency_figure(Table& table, const support::TempDir& dir) {
    const auto program = program_at_prompt(dir);
    PtyChild floor({ECHO_FLOOR_BINARY}, dir.path());
    settle(floor, before_keys(floor), 0);
    std::vector<double> program_us, floor_us;
    for (int i = 0; i < kKeys; ++i) {
        if (i > 0 && i % kKeysPerLine == 0) {
            clear_line(*program);
            clear_line(floor);
        }
        const char key = static_cast<char>('a' + i % 26);
        if (i % 2 == 1) floor_us.push_back(echo_us(floor, key));
        program_us.push_back(echo_us(*program, key));
        if (i % 2 == 0) floor_us.push_back(echo_us(floor, key));
    }
    table.group("Key-to-echo latency on a pseudo-terminal, median of " + std::to_string(kKeys) +
                " keys each, taking turns; floor: a raw-mode echo");
    table.add({"character typed at the end of the line", median(program_us), median(floor_us), "us", ""});
}

}  // namespace bench
