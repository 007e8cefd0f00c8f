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

bool PipedLines::key_pressed() { return !input_.empty() || input_.ended() || terminal_.input_ready(); }

void PipedLines::wait_for_key() {
    if (input_.empty()) fill();  // what was read stays for the next line
}

Text PipedLines::read_line(std::string_view /*prompt*/, LineKind /*kind*/) {
    ++lines_;
    // Nearly always the whole line is read already, ends in LF alone and fits. It is shown as a
    // terminal would have shown it while typed, copied from where it was read.
    const std::string_view pending = input_.pending();
    if (const std::size_t end = pending.find('\n');
        end != std::string_view::npos && end <= kTypedMax && (end == 0 || pending[end - 1] != '\r')) [[likely]] {
        const std::string_view line = pending.substr(0, end);
        screen_.write_user_line(line);
        input_.consume(end + 1);
        return Text(line);
    }
    return take_cut_line();
}

Text PipedLines::take_cut_line() {
    std::optional<PipedLine> cut = cut_piped_line(input_, [this] { return fill(); });
    if (!cut) throw Stop::for_input_end();
    screen_.write_user_line(cut->text.view());
    return cut->text;
}

std::optional<LineOrigin> PipedLines::last_origin() const {
    if (terminal_.input_is_terminal()) return std::nullopt;
    return LineOrigin{"input", lines_};
}

}  // namespace console
