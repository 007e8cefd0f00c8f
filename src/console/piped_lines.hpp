#pragma once
// Answer lines from a file or a pipe: read as they stand (piped_line.hpp), and echoed after
// their prompt so the transcript reads like a session. Their lines are counted, so a report can
// name one, unless they come from a terminal (read in its own mode, when only the output is no
// terminal).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/input_bytes.hpp"
#include "console/line_source.hpp"
#include "console/screen.hpp"

namespace console {

class PipedLines final : public LineSource {
public:
    PipedLines(Terminal& terminal, Screen& screen, const HandOvers& hand_overs)
        : terminal_(terminal),
          screen_(screen),
          input_(terminal, hand_overs, InputBytes::HandOverWhen::before_blocking) {}

    bool key_pressed() override;
    void wait_for_key() override;
    void drop_key() override {}
    text::Text read_line(std::string_view /*prompt*/, LineKind /*kind*/) override { return next_line(); }
    // The same without the virtual call: the keyboard reads a pipe through it, inline.
    [[gnu::always_inline]] text::Text next_line() {
        ++lines_;
        // Nearly always the whole line is read already, ends in LF alone and fits.
        const std::string_view pending = input_.pending();
        const std::size_t end = find_line_end(pending);
        if (end == std::string_view::npos || end > text::kTypedMax || (end > 0 && pending[end - 1] == '\r'))
            [[unlikely]]
            return take_cut_line();
        return take_whole_line(pending.substr(0, end));
    }
    std::optional<LineOrigin> last_origin() const override;

private:
    // Where the first LF is, or npos. A short answer ("y", "3") has it in its first bytes,
    // looked at here; further on, memchr looks.
    static std::size_t find_line_end(std::string_view bytes) {
        const std::size_t head = std::min<std::size_t>(bytes.size(), 4);
        for (std::size_t i = 0; i < head; ++i)
            if (bytes[i] == '\n') return i;
        return bytes.find('\n', head);
    }

    // The line that stands whole at the start of what was read, with its LF after it: shown as
    // a terminal would have shown it while typed. (One Text, made where it is returned.)
    [[gnu::always_inline]] text::Text take_whole_line(std::string_view bytes) {
        const text::PaddedText line = input_.padded(bytes);
        screen_.write_user_line(line);
        input_.consume(bytes.size() + 1);
        return text::Text(line);
    }
    // Waits for input; false when it has ended.
    bool fill();
    // The next line, however it ends or however long it is.
    text::Text take_cut_line();

    Terminal& terminal_;
    Screen& screen_;
    InputBytes input_;
    std::uint64_t lines_ = 0;  // read so far
};

}  // namespace console
