#pragma once
// Where answer lines come from. A run chooses its source at start-up: the keys of a terminal,
// edited on screen, or plain lines from anything else; an answers file may be replayed before
// either (recording_lines.hpp), with the same operations.
#include <cstdint>
#include <optional>
#include <string_view>

#include "text/text.hpp"

namespace console {

// What an answer line is for: a text the user wrote (a name, a title, a statement), which a
// terminal keeps for Up and Down, or a short answer to a yes/no or number question.
enum class LineKind : std::uint8_t { text, answer };

// Where a line came from, for a report about it: "input" (standard input that is no terminal)
// or the answers file's name, and the line's number in that source, counted from 1.
struct LineOrigin {
    std::string_view source;
    std::uint64_t line = 0;
};

class LineSource {
public:
    virtual ~LineSource() = default;

    // True when a key is waiting (or the input has ended); returns at once and takes nothing.
    virtual bool key_pressed() = 0;
    // Blocks until key_pressed() would be true.
    virtual void wait_for_key() = 0;
    // Forgets the key that wait_for_key() waited for, when it is a key pressed at a terminal;
    // what a pipe holds is the next line and stays.
    virtual void drop_key() = 0;
    // One answer line of at most 254 bytes. `prompt` is what stands on the cursor's row before
    // the answer (the caller has written it). Input that ends where a line is needed ends the run.
    virtual text::Text read_line(std::string_view prompt, LineKind kind) = 0;
    // Where the line read last came from; nothing for a line typed at a terminal.
    virtual std::optional<LineOrigin> last_origin() const = 0;
};

}  // namespace console
