#include "console/keyboard.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <string>

#include "console/integer_scan.hpp"
#include "console/io_error.hpp"
#include "console/key_decoder.hpp"
#include "console/line_editor.hpp"
#include "console/screen.hpp"
#include "console/terminal.hpp"
#include "console/text_file.hpp"

namespace console {
namespace {

// How long to wait for the next byte of a key begun (after an Esc: is it alone, or does an
// escape sequence follow?).
constexpr int KEY_WAIT_MS = 100;
// How long to wait for the terminal to say where its cursor is.
constexpr std::chrono::milliseconds REPORT_WAIT{300};

// Bytes read from standard input and not yet used. Only read when a key is needed, so the
// kernel keeps the rest of any type-ahead.
class InputBytes {
public:
    bool empty() const { return begin_ == end_; }
    unsigned char take() { return static_cast<unsigned char>(bytes_[begin_++]); }

    // Waits for input (up to timeout_ms, -1 for no limit) and reads what came. Before it would
    // block, everything written so far is handed over. False on timeout; `resized` tells a
    // change of the window's size; at the end of the input, ended() turns true.
    bool fill(int timeout_ms, bool* resized = nullptr) {
        if (ended_) return false;
        if (!terminal::input_ready()) {
            flush_screen();
            flush_open_files();
            for (;;) {
                const terminal::Wait why = terminal::wait_for_input(timeout_ms);
                if (why == terminal::Wait::Timeout) return false;
                if (why == terminal::Wait::Input) break;
                if (resized != nullptr) {
                    *resized = true;
                    return false;
                }
            }
        }
        begin_ = 0;
        end_ = terminal::read_input(bytes_.data(), bytes_.size());
        if (end_ == 0) ended_ = true;
        return end_ > 0;
    }
    bool ended() const { return ended_ && empty(); }

private:
    std::array<char, 4096> bytes_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
};

InputBytes input;

// ---- from a terminal ----

KeyDecoder decoder;
std::array<Key, 32> keys;  // decoded keys not yet used, oldest first
std::size_t key_count = 0;
bool report_asked = false;  // a cursor report is awaited; a late or unasked one is dropped

void queue_key(std::optional<Key> key) {
    if (!key || key_count == keys.size()) return;
    if (key->kind == Key::Kind::CursorReport && !report_asked) return;
    keys[key_count++] = *key;
}

Key take_key(std::size_t at) {
    const Key key = keys[at];
    for (std::size_t i = at + 1; i < key_count; ++i) keys[i - 1] = keys[i];
    --key_count;
    return key;
}

Key pop_key() { return take_key(0); }

[[noreturn]] void interrupted() { leave(130); }

enum class Got { Key, Nothing, Resized };

// Takes the next byte into the key decoder, waiting up to wait_ms for one (-1: no limit); a key
// begun and cut off by the wait is finished as it stands. Got::Key when the decoder moved on.
Got decode_step(int wait_ms) {
    if (input.empty()) {
        bool resized = false;
        if (!input.fill(decoder.mid_key() ? KEY_WAIT_MS : wait_ms, &resized)) {
            if (resized) return Got::Resized;
            if (!decoder.mid_key()) return Got::Nothing;
            queue_key(decoder.timeout());
            return Got::Key;
        }
    }
    queue_key(decoder.feed(input.take()));
    queue_key(decoder.take_extra());
    return Got::Key;
}

// Decodes keys until one is queued. With `block` false it only uses what can be read at once.
Got decode_key(bool block) {
    while (key_count == 0)
        if (const Got got = decode_step(block ? -1 : 0); got != Got::Key) return got;
    return Got::Key;
}

// Asks the terminal where its cursor is (0-based column). Keys typed meanwhile stay queued in
// order; a terminal that does not answer in time gives nullopt.
std::optional<int> cursor_column() {
    write_control("\x1b[6n");
    flush_screen();
    report_asked = true;
    const auto deadline = std::chrono::steady_clock::now() + REPORT_WAIT;
    std::optional<int> column;
    while (!column && key_count < keys.size()) {
        for (std::size_t i = 0; i < key_count && !column; ++i)
            if (keys[i].kind == Key::Kind::CursorReport) {
                take_key(i);
                column = static_cast<int>(decoder.reported_column()) - 1;
            }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (column || left.count() <= 0 || decode_step(static_cast<int>(left.count())) == Got::Nothing) break;
    }
    report_asked = false;
    return column;
}

Text edit_line() {
    terminal::raw_on();
    LineEditor editor(current_row(), terminal::columns());
    std::string out;
    for (;;) {
        const Got got = decode_key(true);
        if (got == Got::Resized) {
            // Asking where the cursor went takes a moment, in which the size may change again.
            for (int width; (width = std::max(terminal::columns(), LineEditor::MIN_WIDTH)) != editor.width();)
                editor.resize(width, out, cursor_column());
        } else if (got == Got::Nothing) {
            stop_for_input_end();
        } else if (const LineEditor::Step step = editor.feed(pop_key(), out); step != LineEditor::Step::Editing) {
            write_control(out);
            row_ended();
            if (step == LineEditor::Step::Interrupted) interrupted();
            break;
        }
        write_control(out);
        out.clear();
    }
    terminal::raw_off();
    return Text(editor.line());
}

// ---- from a file or a pipe ----

Text plain_line() {
    Text line;
    bool any = false;  // a byte of this line was read
    bool cut = false;  // the line was longer than a typed line can be
    for (;;) {
        if (input.empty() && !input.fill(-1)) {
            if (!any) stop_for_input_end();
            break;  // a last line without its LF still counts
        }
        const unsigned char byte = input.take();
        any = true;
        if (byte == '\n') break;
        if (line.size() < TYPED_MAX) line.push_back(static_cast<char>(byte));
        else cut = true;
    }
    if (!cut && !line.empty() && line[line.size() - 1] == '\r') line.assign(line.view().substr(0, line.size() - 1));
    // Shown as a terminal would have shown it while typed.
    write_line(line.view());
    return line;
}

// Keys are edited on screen only when both ends are a terminal; otherwise lines are read as
// they come, and no terminal sequence reaches a transcript.
bool editing() { return terminal::input_is_terminal() && terminal::output_is_terminal(); }

Text next_line() { return editing() ? edit_line() : plain_line(); }

// What a rejected number left of its line, for the next read.
Text rest;
std::size_t rest_pos = 0;
bool rest_waiting = false;

}  // namespace

bool key_pressed() {
    if (!editing()) return !input.empty() || input.ended() || terminal::input_ready();
    if (key_count > 0) return true;
    terminal::raw_on();
    const bool got = decode_key(false) == Got::Key;
    terminal::raw_off();
    if (got && keys[0].kind == Key::Kind::Interrupt) interrupted();
    return got || input.ended();
}

void wait_for_key() {
    if (!editing()) {
        if (input.empty()) input.fill(-1);  // what was read stays for the next line
        return;
    }
    terminal::raw_on();
    while (decode_key(true) != Got::Key && !input.ended()) {
    }
    terminal::raw_off();
    if (key_count > 0 && keys[0].kind == Key::Kind::Interrupt) interrupted();
}

Text read_line() {
    if (rest_waiting) {
        rest_waiting = false;
        return Text(rest.view().substr(rest_pos));
    }
    return next_line();
}

char read_char() {
    const Text line = read_line();
    return line.empty() ? '\r' : line[0];
}

std::optional<std::int32_t> read_integer() {
    for (;;) {
        if (!rest_waiting) {
            rest = next_line();
            rest_pos = 0;
            rest_waiting = true;
        }
        const IntegerScan scan = scan_integer(rest.view(), rest_pos);
        switch (scan.result) {
            case IntegerScan::Result::NeedLine: rest_waiting = false; continue;
            case IntegerScan::Result::Number: rest_waiting = false; return scan.value;
            case IntegerScan::Result::Rejected: rest_pos = scan.next; return std::nullopt;
        }
    }
}

}  // namespace console
