// Key-to-echo latency: from a character written to the terminal's master until its echo has
// arrived there, at the program's first text prompt, typed at the end of the line: of a short
// line, and of one that wraps over four rows (each key there is taken back with Backspace,
// untimed, so the line stays as long). Its floor is zuftest_echo_floor on a terminal of its
// own: raw mode, then one wait, one read and one write per key. The two take turns key by key;
// after each key both are let settle, untimed, so that no key waits for the one before. The
// ratio is the median of the keys' ratios.
#include <stdexcept>
#include <vector>

#include "figures.hpp"
#include "key_cases.hpp"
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

void send_settled(PtyChild& child, std::string_view keys) {
    const Before before = before_keys(child);
    child.send(keys);
    settle(child, before, keys.size());
}

void clear_line(PtyChild& child) { send_settled(child, std::string_view(&kClearLine, 1)); }

struct Latencies {
    std::vector<double> program_us, floor_us;
};

// Keys typed at the end of whatever line each side has, taking turns; `take_back` is sent to
// both, untimed, after every key.
Latencies type_keys(PtyChild& program, PtyChild& floor, std::string_view take_back) {
    Latencies l;
    for (int i = 0; i < kKeys; ++i) {
        if (take_back.empty() && i > 0 && i % kKeysPerLine == 0) {
            clear_line(program);
            clear_line(floor);
        }
        const char key = static_cast<char>('a' + i % 26);
        if (i % 2 == 1) l.floor_us.push_back(echo_us(floor, key));
        l.program_us.push_back(echo_us(program, key));
        if (i % 2 == 0) l.floor_us.push_back(echo_us(floor, key));
        if (!take_back.empty()) {
            send_settled(program, take_back);
            send_settled(floor, take_back);
        }
    }
    return l;
}

}  // namespace

void add_latency_figure(Table& table, const support::TempDir& dir) {
    const auto program = program_at_prompt(dir);
    PtyChild floor({ECHO_FLOOR_BINARY}, dir.path());
    settle(floor, before_keys(floor), 0);
    const Latencies short_line_keys = type_keys(*program, floor, "");
    clear_line(*program);
    send_settled(*program, wrapped_line());
    const Latencies wrapped_keys = type_keys(*program, floor, "\x7f");
    table.group("Key-to-echo latency on a pseudo-terminal, median of " + std::to_string(kKeys) +
                " keys each, taking turns, the ratio key by key; floor: a raw-mode echo in C");
    table.add({"character typed at the end of the line", median(short_line_keys.program_us),
               median(short_line_keys.floor_us), "us", "",
               median(ratios(short_line_keys.program_us, short_line_keys.floor_us))});
    table.add({"the same at the end of a line over four rows", median(wrapped_keys.program_us),
               median(wrapped_keys.floor_us), "us", "",
               median(ratios(wrapped_keys.program_us, wrapped_keys.floor_us))});
}

}  // namespace bench
