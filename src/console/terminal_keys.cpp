#include "console/terminal_keys.hpp"

#include <csignal>
#include <algorithm>
#include <chrono>
#include <string>

#include "console/line_editor.hpp"
#include "console/stop.hpp"

namespace console {
namespace {

// How long to wait for the next byte of a key begun (after an Esc: is it alone, or does an
// escape sequence follow?).
constexpr int kKeyWaitMs = 100;
// How long to wait for the terminal to say where its cursor is.
constexpr std::chrono::milliseconds kReportWait{300};

[[noreturn]] void interrupted() { throw Stop::for_signal(SIGINT); }

}  // namespace

TerminalKeys::TerminalKeys(Terminal& terminal, Screen& screen, const HandOvers& hand_overs)
    : terminal_(terminal), screen_(screen), input_(terminal, hand_overs) {}

void TerminalKeys::queue_key(std::optional<Key> key) {
    if (!key || key_count_ == keys_.size()) return;
    if (key->kind == Key::Kind::CursorReport && !report_asked_) return;
    keys_[key_count_++] = *key;
}

Key TerminalKeys::take_key(std::size_t at) {
    const Key key = keys_[at];
    std::copy(keys_.begin() + static_cast<std::ptrdiff_t>(at) + 1, keys_.begin() + static_cast<std::ptrdiff_t>(key_count_),
              keys_.begin() + static_cast<std::ptrdiff_t>(at));
    --key_count_;
    return key;
}

// Takes the next byte into the key decoder, waiting up to wait_ms for one (-1: no limit); a key
// begun and cut off by the wait is finished as it stands. Got::key when the decoder moved on.
TerminalKeys::Got TerminalKeys::decode_step(int wait_ms) {
    if (input_.empty()) {
        const InputBytes::Fill filled = input_.fill(decoder_.mid_key() ? kKeyWaitMs : wait_ms);
        if (filled == InputBytes::Fill::resized) return Got::resized;
        if (filled != InputBytes::Fill::bytes) {
            if (!decoder_.mid_key()) return Got::nothing;
            queue_key(decoder_.timeout());
            return Got::key;
        }
    }
    queue_key(decoder_.feed(input_.take()));
    queue_key(decoder_.take_extra());
    return Got::key;
}

// Decodes keys until one is queued. With `block` false it only uses what can be read at once.
TerminalKeys::Got TerminalKeys::decode_key(bool block) {
    while (key_count_ == 0)
        if (const Got got = decode_step(block ? -1 : 0); got != Got::key) return got;
    return Got::key;
}

// Asks the terminal where its cursor is (0-based column). Keys typed meanwhile stay queued in
// order; a terminal that does not answer in time gives nullopt.
std::optional<int> TerminalKeys::cursor_column() {
    screen_.write_control("\x1b[6n");
    screen_.flush();
    report_asked_ = true;
    const auto deadline = std::chrono::steady_clock::now() + kReportWait;
    std::optional<int> column;
    while (!column && key_count_ < keys_.size()) {
        for (std::size_t i = 0; i < key_count_ && !column; ++i)
            if (keys_[i].kind == Key::Kind::CursorReport) {
                take_key(i);
                column = static_cast<int>(decoder_.reported_column()) - 1;
            }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (column || left.count() <= 0 || decode_step(static_cast<int>(left.count())) == Got::nothing) break;
    }
    report_asked_ = false;
    return column;
}

void TerminalKeys::leave_if_interrupted() {
    if (key_count_ > 0 && keys_[0].kind == Key::Kind::Interrupt) interrupted();
}

bool TerminalKeys::key_pressed() {
    if (key_count_ > 0) return true;
    terminal_.raw_on();
    const bool got = decode_key(false) == Got::key;
    terminal_.raw_off();
    leave_if_interrupted();
    return got || input_.ended();
}

void TerminalKeys::wait_for_key() {
    terminal_.raw_on();
    while (decode_key(true) != Got::key && !input_.ended()) {
    }
    terminal_.raw_off();
    leave_if_interrupted();
}

Text TerminalKeys::read_line(std::string_view prompt) {
    terminal_.raw_on();
    LineEditor editor(prompt, terminal_.columns());
    std::string out;
    for (;;) {
        const Got got = decode_key(true);
        if (got == Got::resized) {
            // Asking where the cursor went takes a moment, in which the size may change again.
            for (int width; (width = std::max(terminal_.columns(), LineEditor::MIN_WIDTH)) != editor.width();)
                editor.resize(width, out, cursor_column());
        } else if (got == Got::nothing) {
            throw Stop::for_input_end();
        } else if (const LineEditor::Step step = editor.feed(take_key(0), out); step != LineEditor::Step::Editing) {
            screen_.write_control(out);
            if (step == LineEditor::Step::Interrupted) interrupted();
            break;
        }
        screen_.write_control(out);
        out.clear();
    }
    terminal_.raw_off();
    return Text(editor.line());
}

}  // namespace console
