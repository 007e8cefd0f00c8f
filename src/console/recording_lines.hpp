#pragma once
// Answer lines with an answers file: the file's lines first, each shown after its prompt as a
// piped line is; once it is used up, the lines of the source chosen for the run (keys at a
// terminal, or plain lines), which the keyboard records in the file. Key waits always go to
// that source, never to the file; a key that ends a wait while file lines are left is dropped,
// since the next answer comes from the file. A last line the file lost when a run was killed
// (AnswersFile::torn_line) is reported on standard error where the file runs out.
#include <memory>

#include "console/answers_file.hpp"
#include "console/error_output.hpp"
#include "console/line_source.hpp"
#include "console/screen.hpp"

namespace console {

class RecordingLines final : public LineSource {
public:
    RecordingLines(std::unique_ptr<LineSource> inner, AnswersFile& file, Screen& screen, ErrorOutput& errors)
        : inner_(std::move(inner)), file_(file), screen_(screen), errors_(errors) {}

    bool key_pressed() override { return inner_->key_pressed(); }
    void wait_for_key() override;
    void drop_key() override { inner_->drop_key(); }
    text::Text read_line(std::string_view prompt, LineKind kind) override;
    std::optional<LineOrigin> last_origin() const override;

    // Adds `line` to the file, unless the line read last came from there.
    void record(std::string_view line);
    // The line the next read replays, if any.
    std::optional<text::Text> next_replayed() { return file_.peek(); }
    UnusedLines take_the_rest() { return file_.take_the_rest(); }

private:
    std::unique_ptr<LineSource> inner_;
    AnswersFile& file_;
    Screen& screen_;
    ErrorOutput& errors_;
    bool replayed_ = false;       // the line read last came from the file
    bool torn_reported_ = false;  // the file's lost last line has been reported
};

}  // namespace console
