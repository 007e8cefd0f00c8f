#pragma once
// Keyboard input as the dialogue sees it: answer lines and whole numbers, from whichever source
// the run reads (keys edited on a terminal when both ends are one, plain lines otherwise), with
// an answers file replayed before it and recording the lines given after it, when the run has
// one. A key the key-pressed test has seen stays pending: it is the first key of the next read.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "console/answers_file.hpp"
#include "console/error_output.hpp"
#include "console/hand_over.hpp"
#include "console/line_source.hpp"
#include "console/piped_lines.hpp"
#include "console/recording_lines.hpp"
#include "console/screen.hpp"
#include "console/terminal.hpp"
#include "console/terminal_keys.hpp"
#include "editor/rgb.hpp"
#include "text/text.hpp"

namespace console {

// Whether a line read is kept in the answers file (when the run has one): every line the user
// gives is, but the answers that choose the test file, of which only the name finally used is.
enum class Recording : std::uint8_t { on, off };

// A whole number read, and the item it was read from ("4.5" when that was refused).
struct NumberAnswer {
    std::optional<std::int32_t> number;
    text::Text token;
};

class Keyboard {
public:
    // `plain_terminal`: a terminal that understands no escape sequence (TERM=dumb).
    Keyboard(Terminal& terminal, Screen& screen, const HandOvers& hand_overs, bool plain_terminal);

    // True when a key is waiting (or the input has ended); returns at once and takes nothing.
    bool key_pressed() { return source_->key_pressed(); }
    // Blocks until key_pressed() would be true.
    void wait_for_key() { source_->wait_for_key(); }

    // One answer line, at most 254 bytes, typed after `prompt` (already on the screen).
    [[gnu::always_inline]] text::Text read_line(std::string_view prompt, LineKind kind,
                                                Recording recording = Recording::on) {
        if (rest_waiting_) [[unlikely]]
            return take_rest();
        return take_line(prompt, kind, recording);
    }
    // A whole number read across lines (see integer_scan.hpp). Empty lines are passed over. A
    // rejected item gives no number and leaves the rest of its line for the next read; after a
    // number the rest of its line is dropped.
    NumberAnswer read_integer(std::string_view prompt);
    // Where the line read last came from (see LineSource::last_origin).
    std::optional<LineOrigin> last_origin() const { return source_->last_origin(); }

    // From now on, lines come from `file` first and the lines given after it are recorded there;
    // `errors` gets the report of a line the file lost.
    void replay_from(AnswersFile& file, ErrorOutput& errors);
    // Records `line`, read with Recording::off, in the answers file, unless the line read last
    // came from there.
    void record(std::string_view line);
    // The line the next read replays from the answers file, if any.
    std::optional<text::Text> next_replayed_line();
    // Takes the answers file's lines that are left; none without an answers file.
    UnusedLines take_unused_lines();

    // Asks a terminal the keys come from for its background colour, which `answered` gets if
    // it comes in time (see TerminalKeys::ask_background); nothing when they come from no
    // terminal.
    void ask_background(std::function<void(editor::Rgb)> answered, std::chrono::milliseconds wait);
    // For a way out: the terminal's answer to a question still open is waited for a bounded
    // time and dropped (see TerminalKeys::take_late_answers).
    void take_late_answers() {
        if (terminal_keys_ != nullptr) terminal_keys_->take_late_answers();
    }

private:
    [[gnu::always_inline]] text::Text take_line(std::string_view prompt, LineKind kind, Recording recording) {
        text::Text line = piped_ != nullptr ? piped_->next_line() : source_->read_line(prompt, kind);
        if (recording == Recording::on && recording_ != nullptr) [[unlikely]]
            record(line);
        return line;
    }
    // What a rejected number left of its line.
    text::Text take_rest();

    Screen& screen_;
    std::unique_ptr<LineSource> source_;
    TerminalKeys* terminal_keys_ = nullptr;  // the source, when it is a terminal
    PipedLines* piped_ = nullptr;            // the source, when it is a pipe or a file and nothing replays before it
    RecordingLines* recording_ = nullptr;    // the source, when the run has an answers file
    // What a rejected number left of its line, for the next read.
    text::Text rest_;
    std::size_t rest_pos_ = 0;
    bool rest_waiting_ = false;
};

}  // namespace console
