#include "console/piped_lines.hpp"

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
    Text line;
    bool any = false;  // a byte of this line was read
    bool cut = false;  // the line was longer than a typed line can be
    for (;;) {
        if (input_.empty() && !fill()) {
            if (!any) throw Stop::for_input_end();
            break;  // a last line without its LF still counts
        }
        const std::string_view bytes = input_.pending();
        const std::size_t end = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, end);
        any = true;
        const std::size_t room = kTypedMax - line.size();
        line.append(piece.substr(0, room));
        cut = cut || piece.size() > room;
        if (end == std::string_view::npos) {
            input_.consume(bytes.size());
            continue;
        }
        input_.consume(end + 1);
        break;
    }
    if (!cut && !line.empty() && line[line.size() - 1] == '\r') line.assign(line.view().substr(0, line.size() - 1));
    // Shown as a terminal would have shown it while typed.
    screen_.write_user_text(line.view());
    screen_.write_line();
    return line;
}

}  // namespace console
