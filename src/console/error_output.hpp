#pragma once
// Lines on standard error while the run goes on (answers refused from a file or a pipe). Each
// goes out at once, after what the screen holds, so the two stay in order where they reach one
// terminal. A slow reader is waited for in a way a signal ends; a line that cannot be written
// is dropped, for nothing else could say so.
#include <memory>
#include <string_view>

#include "console/output_buffer.hpp"
#include "console/screen.hpp"
#include "console/terminal.hpp"

namespace console {

class ErrorOutput {
public:
    ErrorOutput(Terminal& terminal, Screen& screen) : terminal_(terminal), screen_(screen) {}

    // Writes `line` and a line end.
    void write_line(std::string_view line);

private:
    void write();

    Terminal& terminal_;
    Screen& screen_;
    std::unique_ptr<OutputBuffer> buffer_;  // made with the first line: most runs write none
};

}  // namespace console
