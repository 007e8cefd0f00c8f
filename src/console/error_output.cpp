/*
 * Each line passes through a lazily made buffer, whose full state and end both go to write(),
 * after the screen's flush.
 */
#include "console/error_output.hpp"

namespace console {

void ErrorOutput::write() { terminal_.write_error_output(*buffer_, Waiting::allowed); }

void ErrorOutput::write_line(std::string_view line) {
    screen_.flush();
    if (!buffer_) buffer_ = std::make_unique<OutputBuffer>();
    buffer_->put(line, [this] { write(); });
    buffer_->put('\n', [this] { write(); });
    write();
}

}  // namespace console
