#include "console/recording_lines.hpp"

#include "console/messages.hpp"

namespace console {

void RecordingLines::wait_for_key() {
    inner_->wait_for_key();
    if (file_.peek()) inner_->drop_key();
}

text::Text RecordingLines::read_line(std::string_view prompt, LineKind kind) {
    if (const std::optional<text::Text> line = file_.take()) {
        replayed_ = true;
        screen_.write_user_line(line->view());
        return *line;
    }
    replayed_ = false;
    if (!torn_reported_ && file_.torn_line()) {
        torn_reported_ = true;
        errors_.write_line(torn_line_message(file_.name(), file_.taken() + 1, file_.torn_line()->view()));
    }
    return inner_->read_line(prompt, kind);
}

std::optional<LineOrigin> RecordingLines::last_origin() const {
    if (replayed_) return LineOrigin{file_.name(), file_.taken()};
    return inner_->last_origin();
}

void RecordingLines::record(std::string_view line) {
    // A replayed line came from the file, so appending it would double it.
    if (!replayed_) file_.append(line);
}

}  // namespace console
