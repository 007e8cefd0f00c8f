#pragma once
// Answer lines from a file or a pipe: read as they stand, up to LF with a CR before it dropped,
// cut to 254 bytes, and echoed after their prompt so the transcript reads like a session.
#include "console/input_bytes.hpp"
#include "console/line_source.hpp"
#include "console/screen.hpp"

namespace console {

class PipedLines final : public LineSource {
public:
    PipedLines(Terminal& terminal, Screen& screen, const HandOvers& hand_overs)
        : terminal_(terminal), screen_(screen), input_(terminal, hand_overs) {}

    bool key_pressed() override;
    void wait_for_key() override;
    Text read_line(std::string_view prompt, LineKind kind) override;

private:
    // Waits for input; false when it has ended.
    bool fill();

    Terminal& terminal_;
    Screen& screen_;
    InputBytes input_;
};

}  // namespace console
