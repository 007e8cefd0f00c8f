/*
 * Finishes the answer lines that next_line cannot take straight from the buffer, reading more
 * through fill as cut_piped_line asks, and stops the run when no line is left.
 */
#include "console/piped_lines.hpp"

#include "console/piped_line.hpp"
#include "console/stop.hpp"

namespace console {

bool PipedLines::fill() {
    for (;;) {
        switch (input_.fill(-1)) {
            case InputBytes::Fill::bytes: return true;
            case InputBytes::Fill::ended: return false;
            case InputBytes::Fill::timeout:
            case InputBytes::Fill::resized:
            case InputBytes::Fill::continued: break;  // nothing is drawn that would need it
        }
    }
}

// Ended input counts as a key, so a caller that polls does not go on for one that cannot come.
bool PipedLines::key_pressed() { return !input_.empty() || input_.ended() || terminal_.input_ready(); }

void PipedLines::wait_for_key() {
    if (input_.empty()) fill();  // what was read stays for the next line
}

text::Text PipedLines::take_cut_line() {
    std::optional<PipedLine> cut = cut_piped_line(input_, [this] { return fill(); });
    if (!cut) throw Stop::for_input_end();
    screen_.write_user_line(cut->text.view());
    return cut->text;
}

std::optional<LineOrigin> PipedLines::last_origin() const {
    if (terminal_.input_is_terminal()) return std::nullopt;
    // next_line counts before it reads, so the first line is 1.
    return LineOrigin{"input", lines_};
}

}  // namespace console
