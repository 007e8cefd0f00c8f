#include "console/input_bytes.hpp"

namespace console {

InputBytes::Fill InputBytes::fill(int timeout_ms) {
    if (ended_) return Fill::ended;
    if (!terminal_.input_ready()) {
        hand_overs_.before_blocking();
        const Terminal::Wait why = terminal_.wait_for_input(timeout_ms);
        if (why == Terminal::Wait::Timeout) return Fill::timeout;
        if (why == Terminal::Wait::Resized) return Fill::resized;
    }
    begin_ = 0;
    end_ = terminal_.read_input(bytes_.data(), bytes_.size());
    if (end_ > 0) return Fill::bytes;
    ended_ = true;
    return Fill::ended;
}

}  // namespace console
