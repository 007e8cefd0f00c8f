/*
 * Refills the used-up buffer from the terminal, after a hand-over and a wait where the mode or
 * missing input calls for them; a timeout, resize or continuation returns before reading.
 */
#include "console/input_bytes.hpp"

namespace console {

InputBytes::Fill InputBytes::fill(int timeout_ms) {
    if (ended_) return Fill::ended;
    if (when_ == HandOverWhen::before_each_wait || !terminal_.input_ready()) {
        hand_overs_.before_blocking();
        switch (terminal_.wait_for_input(timeout_ms)) {
            case Terminal::Wait::input: break;
            case Terminal::Wait::timeout: return Fill::timeout;
            case Terminal::Wait::resized: return Fill::resized;
            case Terminal::Wait::continued: return Fill::continued;
        }
    }
    const std::size_t got =
        bytes_.refill([this](char* bytes, std::size_t n) { return terminal_.read_input(bytes, n, hand_overs_); });
    if (got > 0) return Fill::bytes;
    // Remembered, so later calls never read past the end.
    ended_ = true;
    return Fill::ended;
}

}  // namespace console
