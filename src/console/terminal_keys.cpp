#include "console/terminal_keys.hpp"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <string>

#include "console/stop.hpp"
#include "editor/line_editor.hpp"

namespace console {
namespace {

using Clock = std::chrono::steady_clock;

// How long to wait for the next byte of a key begun (after an Esc: is it alone, or does an
// escape sequence follow?).
constexpr int kKeyWaitMs = 100;

[[noreturn]] void interrupted() { throw Stop::for_signal(SIGINT); }

static_assert(_POSIX_VDISABLE == editor::kSwitchedOff, "the key decoder must know a switched-off edit character");

editor::EditChars edit_chars_of(const Terminal& terminal) {
    return editor::EditChars{terminal.erase_character(), terminal.kill_character()};
}

}  // namespace

TerminalKeys::TerminalKeys(Terminal& terminal, Screen& screen, const HandOvers& hand_overs, bool plain)
    : terminal_(terminal),
      screen_(screen),
      input_(terminal, hand_overs, InputBytes::HandOverWhen::before_each_wait),
      decoder_(edit_chars_of(terminal)),
      plain_(plain) {
    terminal_.enter_program_mode();
}

void TerminalKeys::queue_key(std::optional<editor::Key> key) {
    if (!key) return;
    switch (key->kind) {
        case editor::Key::Kind::cursor_report: return;  // never asked for
        case editor::Key::Kind::background_report: {
            // A report is never a key: taken while the question is open, dropped after.
            if (background_until_ && Clock::now() <= *background_until_)
                background_answered_(decoder_.reported_background());
            stop_asking_background();
            return;
        }
        case editor::Key::Kind::device_attributes:  // the terminal answers these last: no colour comes now
            stop_asking_background();
            answers_until_.reset();
            return;
        default:
            stop_asking_background();  // the user's first key
            break;
    }
    keys_[key_count_++] = *key;
}

void TerminalKeys::stop_asking_background() {
    if (!background_until_) [[likely]]
        return;
    background_until_.reset();
    background_answered_ = nullptr;
    input_.hand_over_when(InputBytes::HandOverWhen::before_each_wait);
}

editor::Key TerminalKeys::take_key(std::size_t at) {
    const editor::Key key = keys_[at];
    std::copy(keys_.begin() + static_cast<std::ptrdiff_t>(at) + 1,
              keys_.begin() + static_cast<std::ptrdiff_t>(key_count_), keys_.begin() + static_cast<std::ptrdiff_t>(at));
    --key_count_;
    return key;
}

// Takes the next byte into the key decoder, waiting up to wait_ms for one (-1: no limit); a key
// begun and cut off by the wait is finished as it stands. Got::key when the decoder moved on.
// Decodes nothing while the queue is full: the bytes wait, unread or in the input buffer.
TerminalKeys::Got TerminalKeys::decode_step(int wait_ms) {
    if (key_count_ + 2 > keys_.size()) return Got::nothing;  // a byte gives at most two keys
    if (input_.empty()) {
        switch (input_.fill(decoder_.mid_key() ? kKeyWaitMs : wait_ms)) {
            case InputBytes::Fill::bytes: break;
            case InputBytes::Fill::resized: return Got::resized;
            case InputBytes::Fill::continued: return Got::continued;
            case InputBytes::Fill::timeout:
            case InputBytes::Fill::ended:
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

void TerminalKeys::ask_background(std::function<void(editor::Rgb)> answered, std::chrono::milliseconds wait) {
    screen_.write_control("\x1b]11;?\x07\x1b[c");
    // An answer already there is taken before the screen is handed over, which then shows the
    // colours it calls for at once.
    input_.hand_over_when(InputBytes::HandOverWhen::before_blocking);
    background_answered_ = std::move(answered);
    background_until_ = Clock::now() + wait;
    answers_until_ = background_until_;
}

void TerminalKeys::take_late_answers() {
    const auto answered = [](std::optional<editor::Key> key) {
        return key && key->kind == editor::Key::Kind::device_attributes;
    };
    while (answers_until_) {
        // What was read and not decoded yet first, then the terminal's bytes one at a time.
        std::optional<unsigned char> byte;
        if (!input_.empty()) {
            byte = input_.take();
        } else {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*answers_until_ - Clock::now());
            if (left.count() <= 0) break;
            byte = terminal_.read_byte_within(static_cast<int>(left.count()));
            if (!byte) break;
        }
        if (answered(decoder_.feed(*byte)) || answered(decoder_.take_extra())) answers_until_.reset();
    }
    answers_until_.reset();
}

// Back from a stop: the shell had the terminal meanwhile, in its own mode and colours.
void TerminalKeys::resume() {
    terminal_.reenter_program_mode();
    screen_.reassert();
}

void TerminalKeys::leave_if_interrupted() {
    if (key_count_ > 0 && keys_[0].kind == editor::Key::Kind::interrupt) interrupted();
}

bool TerminalKeys::key_pressed() {
    if (key_count_ > 0) return true;
    const bool got = decode_key(false) == Got::key;
    leave_if_interrupted();
    return got || input_.ended();
}

void TerminalKeys::wait_for_key() {
    for (;;) {
        const Got got = decode_key(true);
        if (got == Got::key || input_.ended()) break;
        if (got == Got::continued) resume();
    }
    leave_if_interrupted();
    // The key stays pending as the first of the next line; Insert, which would change how that
    // line is edited, leaves no trace there.
    if (key_count_ > 0 && keys_[0].kind == editor::Key::Kind::insert)
        keys_[0] = editor::Key::named(editor::Key::Kind::ignored);
}

void TerminalKeys::drop_key() {
    if (key_count_ > 0) take_key(0);
}

text::Text TerminalKeys::read_line(std::string_view prompt, LineKind kind) {
    editor::LineEditor editor(
        prompt, terminal_.columns(),
        editor::EditorSettings{plain_ ? editor::Rendering::plain : editor::Rendering::ansi, &history_});
    std::string out;
    try {
        for (;;) {
            switch (decode_key(true)) {
                case Got::resized:
                    if (const int width = std::max(terminal_.columns(), editor::LineEditor::kMinWidth);
                        width != editor.width()) {
                        if (plain_) {
                            editor.resize(width, out);
                        } else {
                            // Whatever the terminal did with the rows of the line, a fresh
                            // drawing at the new width is right.
                            screen_.redraw_shown();
                            editor.redraw_after_prompt(width, out);
                        }
                    }
                    break;
                case Got::continued:
                    // Back from a stop: the shell has written on the screen meanwhile.
                    resume();
                    out += '\r';
                    editor.repaint(out);
                    break;
                case Got::nothing: throw Stop::for_input_end();
                case Got::key:
                    if (const editor::LineEditor::Step step = editor.feed(take_key(0), out);
                        step != editor::LineEditor::Step::editing) {
                        screen_.write_control(out);
                        screen_.note_cursor_shape(false);
                        if (step == editor::LineEditor::Step::interrupted) interrupted();
                        screen_.note_shown(editor.drawn_line() + "\n");
                        if (kind == LineKind::text) history_.add(editor.line());
                        return text::Text(editor.line());
                    }
                    break;
            }
            screen_.write_control(out);
            screen_.note_cursor_shape(editor.insert_mode());
            out.clear();
        }
    } catch (const Stop& stop) {
        // The interrupt key signals: the line stays shown as it was, and ^C says why it ended.
        if (stop.reason == Stop::Reason::signal && stop.signal == SIGINT && out.empty()) {
            editor.feed(editor::Key::named(editor::Key::Kind::interrupt), out);
            screen_.write_control(out);
            screen_.note_cursor_shape(false);
        }
        throw;
    }
}

}  // namespace console
