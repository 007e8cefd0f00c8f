#pragma once
// Bytes read from the input and not used yet. They are read only when needed, so the kernel
// keeps the rest of any type-ahead. Before the program would block waiting for them, every
// output the run holds is handed to the operating system.
#include <cstddef>
#include <string_view>

#include "console/hand_over.hpp"
#include "console/input_buffer.hpp"
#include "console/terminal.hpp"
#include "text/short_copy.hpp"

namespace console {

class InputBytes {
public:
    InputBytes(Terminal& terminal, const HandOvers& hand_overs) : terminal_(terminal), hand_overs_(hand_overs) {}

    bool empty() const { return bytes_.empty(); }
    unsigned char take() { return bytes_.take(); }
    // What has been read and not used yet; consume(n) uses its first n bytes.
    std::string_view pending() const { return bytes_.pending(); }
    // Any part of pending() can be copied as a padded text: the buffer goes on far enough.
    text::PaddedText padded(std::string_view part) const { return bytes_.padded(part); }
    void consume(std::size_t n) { bytes_.consume(n); }
    bool ended() const { return ended_ && empty(); }

    enum class Fill { bytes, timeout, resized, continued, ended };
    // Once everything read was used: waits for input (up to timeout_ms, -1 for no limit) and
    // reads what came.
    Fill fill(int timeout_ms);

private:
    using Bytes = InputBuffer<std::size_t{128} * 1024>;

    Terminal& terminal_;
    const HandOvers& hand_overs_;
    Bytes bytes_;
    bool ended_ = false;
};

}  // namespace console
