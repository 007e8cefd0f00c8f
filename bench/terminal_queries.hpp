#pragma once
// The benchmark's terminal answers what a program may ask it, at once: the background colour
// (OSC 11 with "?", ended by BEL or ST) with black, the device attributes (ESC [ c) with a
// VT220's, and the cursor position (ESC [ 6 n). A query split across two reads is still seen.
// Some terminals answer less: one that knows no background query (answering the others), and
// one that answers nothing at all (a serial line, a script on a pseudo-terminal).
#include <cstdint>
#include <string>
#include <string_view>

namespace bench {

enum class Answering : std::uint8_t { everything, all_but_background, nothing };

class TerminalQueries {
public:
    explicit TerminalQueries(Answering answering = Answering::everything) : answering_(answering) {}

    // The answers to the queries that end in `bytes`, all in one string (empty when none),
    // given where the cursor is (0-based) for a position report.
    std::string answers(std::string_view bytes, int cursor_row, int cursor_col);

private:
    Answering answering_;
    std::string tail_;  // the last bytes of the previous output, in case a query began there
};

}  // namespace bench
