#pragma once
// How an answer line is cut out of the bytes of a pipe or a file: it ends at LF, a CR right
// before the LF is dropped, and it is cut to 254 bytes (the rest of it skipped). The bytes are
// never decoded as keys. Piped standard input and the answers file read their lines this way.
#include <cstddef>
#include <optional>
#include <string_view>

#include "text/text.hpp"

namespace console {

struct PipedLine {
    text::Text text;
    bool ended = false;  // it ended at its LF; the last line of an input may not
};

// `bytes` holds what has been read and not used yet: pending() and consume(n). `more()` reads
// the next bytes into it and is false once the input has ended. Nothing when the input ended
// before the line's first byte.
template <class Bytes, class More>
std::optional<PipedLine> cut_piped_line(Bytes& bytes, More&& more) {
    PipedLine line;
    bool any = false;  // a byte of this line was read
    bool cut = false;  // the line was longer than a typed line can be
    for (;;) {
        if (bytes.pending().empty() && !more()) {
            if (!any) return std::nullopt;
            break;  // a last line without its LF still counts
        }
        const std::string_view pending = bytes.pending();
        const std::size_t end = pending.find('\n');
        const std::string_view piece = pending.substr(0, end);
        any = true;
        const std::size_t room = text::kTypedMax - line.text.size();
        line.text.append(piece.substr(0, room));
        cut = cut || piece.size() > room;
        if (end == std::string_view::npos) {
            bytes.consume(pending.size());
            continue;
        }
        bytes.consume(end + 1);
        line.ended = true;
        break;
    }
    text::Text& text = line.text;
    if (!cut && !text.empty() && text[text.size() - 1] == '\r') text.assign(text.view().substr(0, text.size() - 1));
    return line;
}

}  // namespace console
