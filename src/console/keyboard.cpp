#include "console/keyboard.hpp"

#include "console/piped_lines.hpp"
#include "text/integer_scan.hpp"

namespace console {
namespace {

bool blank(char c) { return c == ' ' || c == '\t'; }

// The item that starts at `pos` or after the blanks there, up to the next blank.
text::Text item_at(std::string_view line, std::size_t pos) {
    while (pos < line.size() && blank(line[pos])) ++pos;
    std::size_t end = pos;
    while (end < line.size() && !blank(line[end])) ++end;
    return text::Text(line.substr(pos, end - pos));
}

}  // namespace

// Keys are edited on screen only when both ends are a terminal; otherwise lines are read as
// they come, and no terminal sequence reaches a transcript.
Keyboard::Keyboard(Terminal& terminal, Screen& screen, const HandOvers& hand_overs, bool plain_terminal)
    : screen_(screen) {
    if (terminal.input_is_terminal() && terminal.output_is_terminal()) {
        auto keys = std::make_unique<TerminalKeys>(terminal, screen, hand_overs, plain_terminal);
        terminal_keys_ = keys.get();
        source_ = std::move(keys);
    } else {
        auto lines = std::make_unique<PipedLines>(terminal, screen, hand_overs);
        piped_ = lines.get();
        source_ = std::move(lines);
    }
}

void Keyboard::ask_background(std::function<void(editor::Rgb)> answered, std::chrono::milliseconds wait) {
    if (terminal_keys_ != nullptr) terminal_keys_->ask_background(std::move(answered), wait);
}

void Keyboard::replay_from(AnswersFile& file, ErrorOutput& errors) {
    auto lines = std::make_unique<RecordingLines>(std::move(source_), file, screen_, errors);
    recording_ = lines.get();
    piped_ = nullptr;  // the answers file comes first now
    source_ = std::move(lines);
}

void Keyboard::record(std::string_view line) {
    if (recording_ != nullptr) recording_->record(line);
}

std::optional<text::Text> Keyboard::next_replayed_line() {
    if (recording_ == nullptr) return std::nullopt;
    return recording_->next_replayed();
}

UnusedLines Keyboard::take_unused_lines() {
    if (recording_ == nullptr) return {};
    return recording_->take_the_rest();
}

text::Text Keyboard::take_rest() {
    rest_waiting_ = false;
    return text::Text(rest_.view().substr(rest_pos_));
}

NumberAnswer Keyboard::read_integer(std::string_view prompt) {
    for (;;) {
        if (!rest_waiting_) {
            rest_ = take_line(prompt, LineKind::answer, Recording::on);
            rest_pos_ = 0;
            rest_waiting_ = true;
            prompt = {};  // a further line starts on a row of its own
        }
        const text::IntegerScan scan = text::scan_integer(rest_.view(), rest_pos_);
        switch (scan.result) {
            case text::IntegerScan::Result::need_line: rest_waiting_ = false; continue;
            case text::IntegerScan::Result::number:
                rest_waiting_ = false;
                return NumberAnswer{scan.value, item_at(rest_.view(), rest_pos_)};
            case text::IntegerScan::Result::rejected: {
                NumberAnswer refused{std::nullopt, item_at(rest_.view(), rest_pos_)};
                rest_pos_ = scan.next;
                return refused;
            }
        }
    }
}

}  // namespace console
