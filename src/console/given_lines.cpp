#include "console/given_lines.hpp"

namespace console {

void GivenLines::wait_for_key() {
    inner_->wait_for_key();
    if (taken_ < lines_.size()) inner_->drop_key();
}

text::Text GivenLines::read_line(std::string_view prompt, LineKind kind) {
    if (taken_ < lines_.size()) {
        const text::Text line(lines_[taken_]);
        std::string().swap(lines_[taken_]);  // what was answered is not kept
        ++taken_;
        given_ = true;
        screen_.write_user_line(line.view());
        return line;
    }
    given_ = false;
    return inner_->read_line(prompt, kind);
}

std::optional<LineOrigin> GivenLines::last_origin() const {
    if (given_) return LineOrigin{origin_, taken_};
    return inner_->last_origin();
}

}  // namespace console
