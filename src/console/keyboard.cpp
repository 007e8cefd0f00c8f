#include "console/keyboard.hpp"

#include "console/integer_scan.hpp"
#include "console/piped_lines.hpp"

namespace console {
namespace {}  // namespace

// Keys are edited on screen only when both ends are a terminal; otherwise lines are read as
// they come, and no terminal sequence reaches a transcript.
Keyboard::Keyboard(Terminal& terminal, Screen& screen, const HandOvers& hand_overs, bool plain_terminal) {
    if (terminal.input_is_terminal() && terminal.output_is_terminal()) {
        auto keys = std::make_unique<TerminalKeys>(terminal, screen, hand_overs, plain_terminal);
        terminal_keys_ = keys.get();
        source_ = std::move(keys);
    } else {
        source_ = std::make_unique<PipedLines>(terminal, screen, hand_overs);
    }
}

std::optional<Rgb> Keyboard::ask_background(int wait_ms) {
    if (terminal_keys_ == nullptr) return std::nullopt;
    return terminal_keys_->ask_background(wait_ms);
}

Text Keyboard::read_line(std::string_view prompt, LineKind kind) {
    if (rest_waiting_) {
        rest_waiting_ = false;
        return Text(rest_.view().substr(rest_pos_));
    }
    return source_->read_line(prompt, kind);
}

char Keyboard::read_char(std::string_view prompt) {
    const Text line = read_line(prompt, LineKind::answer);
    return line.empty() ? '\r' : line[0];
}

std::optional<std::int32_t> Keyboard::read_integer(std::string_view prompt) {
    for (;;) {
        if (!rest_waiting_) {
            rest_ = source_->read_line(prompt, LineKind::answer);
            rest_pos_ = 0;
            rest_waiting_ = true;
            prompt = {};  // a further line starts on a row of its own
        }
        const IntegerScan scan = scan_integer(rest_.view(), rest_pos_);
        switch (scan.result) {
            case IntegerScan::Result::need_line: rest_waiting_ = false; continue;
            case IntegerScan::Result::number: rest_waiting_ = false; return scan.value;
            case IntegerScan::Result::rejected: rest_pos_ = scan.next; return std::nullopt;
        }
    }
}

}  // namespace console
