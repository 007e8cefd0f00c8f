#pragma once
// Answer lines typed at a terminal: keys read in raw mode through the key decoder, edited on
// screen by the line editor. Keys typed ahead, and a key the key-pressed test has seen, stay
// queued in order for the next read.
#include <array>
#include <cstddef>
#include <optional>

#include "console/input_bytes.hpp"
#include "console/key.hpp"
#include "console/key_decoder.hpp"
#include "console/line_source.hpp"
#include "console/screen.hpp"
#include "console/terminal.hpp"

namespace console {

class TerminalKeys final : public LineSource {
public:
    TerminalKeys(Terminal& terminal, Screen& screen, const HandOvers& hand_overs);

    bool key_pressed() override;
    void wait_for_key() override;
    Text read_line(std::string_view prompt) override;

private:
    enum class Got { key, nothing, resized };

    void queue_key(std::optional<Key> key);
    Key take_key(std::size_t at);
    Got decode_step(int wait_ms);
    Got decode_key(bool block);
    std::optional<int> cursor_column();
    void leave_if_interrupted();

    Terminal& terminal_;
    Screen& screen_;
    InputBytes input_;
    KeyDecoder decoder_;
    std::array<Key, 32> keys_{};  // decoded keys not yet used, oldest first
    std::size_t key_count_ = 0;
    bool report_asked_ = false;  // a cursor report is awaited; a late or unasked one is dropped
};

}  // namespace console
