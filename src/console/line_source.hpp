#pragma once
// Where answer lines come from. A run chooses its source at start-up: the keys of a terminal,
// edited on screen, or plain lines from anything else. More sources (an answers file replayed
// before the keyboard) give the same operations.
#include <cstdint>
#include <string_view>

#include "console/text.hpp"

namespace console {

// What an answer line is for: a text the user wrote (a name, a title, a statement), which a
// terminal keeps for Up and Down, or a short answer to a yes/no or number question.
enum class LineKind : std::uint8_t { text, answer };

class LineSource {
public:
    virtual ~LineSource() = default;

    // True when a key is waiting (or the input has ended); returns at once and takes nothing.
    virtual bool key_pressed() = 0;
    // Blocks until key_pressed() would be true.
    virtual void wait_for_key() = 0;
    // One answer line of at most 254 bytes. `prompt` is what stands on the cursor's row before
    // the answer (the caller has written it). Input that ends where a line is needed ends the run.
    virtual Text read_line(std::string_view prompt, LineKind kind) = 0;
};

}  // namespace console
