#pragma once
// Answer lines typed at a terminal: keys read through the key decoder, edited on screen by the
// line editor, with the terminal in the program's mode from start to end. Keys typed ahead,
// and a key the key-pressed test has seen, stay queued in order for the next read; the
// terminal's answers to the program's questions are taken out of that stream wherever they
// come, and a late or unasked one is dropped.
#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>

#include "console/input_bytes.hpp"
#include "console/line_source.hpp"
#include "console/screen.hpp"
#include "console/terminal.hpp"
#include "editor/history.hpp"
#include "editor/key.hpp"
#include "editor/key_decoder.hpp"
#include "editor/rgb.hpp"

namespace console {

class TerminalKeys final : public LineSource {
public:
    // `plain`: the terminal understands no escape sequence; the editor draws with printable
    // characters, backspace, space and carriage return only.
    TerminalKeys(Terminal& terminal, Screen& screen, const HandOvers& hand_overs, bool plain);

    bool key_pressed() override;
    void wait_for_key() override;
    void drop_key() override;
    text::Text read_line(std::string_view prompt, LineKind kind) override;
    std::optional<LineOrigin> last_origin() const override { return std::nullopt; }

    // Asks the terminal for its background colour (OSC 11), then for its device attributes,
    // which nearly every terminal answers after it, and returns at once. The colour is given to
    // `answered`, wherever keys are read, when it comes before the user's first key and within
    // `wait` of the question; the device attributes, the first key or a colour after that
    // settle the question. Until then the screen keeps what it shows, to draw it again.
    void ask_background(std::function<void(editor::Rgb)> answered, std::chrono::milliseconds wait);
    // For a way out: when the terminal has not yet answered the questions, waits for its answer
    // until `wait` after they were asked, reading the input byte by byte up to the answer's end
    // and dropping what came before it; nothing the program asked for reaches the shell, and
    // what was typed after the answer stays for it.
    void take_late_answers();

private:
    enum class Got { key, nothing, resized, continued };

    void queue_key(std::optional<editor::Key> key);
    // The background question is settled: no answer to it is taken any more.
    void stop_asking_background();
    editor::Key take_key(std::size_t at);
    Got decode_step(int wait_ms);
    Got decode_key(bool block);
    void resume();
    void leave_if_interrupted();

    Terminal& terminal_;
    Screen& screen_;
    InputBytes input_;
    editor::KeyDecoder decoder_;
    std::array<editor::Key, 64> keys_{};  // decoded keys not yet used, oldest first
    std::size_t key_count_ = 0;
    // The reports asked for and not yet answered; any other report is dropped.
    bool plain_;
    editor::History history_;  // the text answers of this run, for Up and Down
    // Until when an answer to the background question is taken, while it is open.
    std::optional<std::chrono::steady_clock::time_point> background_until_;
    std::function<void(editor::Rgb)> background_answered_;
    // Until when a way out waits for the answer to the device attributes, the last the terminal
    // gives, while it has not come.
    std::optional<std::chrono::steady_clock::time_point> answers_until_;
};

}  // namespace console
