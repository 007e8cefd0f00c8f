#pragma once
// Answer lines given ahead in memory (the answers a question bank makes), taken before the
// source chosen for the run: each shown after its prompt as a replayed answers file's line is.
// Once they are used up, the lines come from that source again. Key waits always go to the
// source; a key that ends a wait while given lines are left is dropped.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/line_source.hpp"
#include "console/screen.hpp"

namespace console {

class GivenLines final : public LineSource {
public:
    // `origin`: what a report about one of the lines names as its source (the bank's name);
    // the line's number there counts the given lines from 1.
    GivenLines(std::unique_ptr<LineSource> inner, std::vector<std::string> lines, std::string origin, Screen& screen)
        : inner_(std::move(inner)), lines_(std::move(lines)), origin_(std::move(origin)), screen_(screen) {}

    bool key_pressed() override { return inner_->key_pressed(); }
    void wait_for_key() override;
    void drop_key() override { inner_->drop_key(); }
    text::Text read_line(std::string_view prompt, LineKind kind) override;
    std::optional<LineOrigin> last_origin() const override;

private:
    std::unique_ptr<LineSource> inner_;
    std::vector<std::string> lines_;
    std::string origin_;
    Screen& screen_;
    std::size_t taken_ = 0;
    bool given_ = false;  // the line read last was one of the given lines
};

}  // namespace console
