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
    begin_ = 0;
    end_ = terminal_.read_input(bytes_.data(), kSize);
    if (end_ > 0) return Fill::bytes;
    ended_ = true;
    return Fill::ended;
}

}  // namespace console
