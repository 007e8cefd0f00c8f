#pragma once
// The driver both views' screen tests share: a line editor on an emulated terminal (libvterm),
// fed a case's steps as the keyboard feeds them. The lines above and the prompt stand on the
// screen first; each step's output goes to the terminal, and after every step the view's own
// checks compare the screen with where prompt and line must stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "editor/history.hpp"
#include "editor/line_editor.hpp"
#include "editor_steps.hpp"
#include "support/vterm_screen.hpp"

namespace editor::editor_test {

struct ScreenCase {
    const char* name;
    int cols;
    int rows;
    int lines_above;  // lines written before the prompt
    std::string prompt;
    Steps steps;
    std::vector<std::string> history = {};
};

inline void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class EditorDriver {
public:
    EditorDriver(const EditorDriver&) = delete;
    EditorDriver& operator=(const EditorDriver&) = delete;

    // Runs the case's steps, up to the first failure; a step after the line ended is one.
    void run() {
        show(lines_above() + case_.prompt);
        for (std::size_t i = 0; i < case_.steps.size(); ++i) {
            const Step& step = case_.steps[i];
            SCOPED_TRACE("step " + std::to_string(i) + " of " + std::to_string(case_.steps.size()) + " (" +
                         describe(step) + "), line \"" + std::string(editor_.line()) + "\"");
            ASSERT_FALSE(done_) << "keys after the line ended";
            const std::string before(editor_.line());
            const std::size_t cursor_before = editor_.cursor();
            std::string out;
            if (step.resize > 0) {
                cols_ = step.resize;
                narrowest_ = std::min(narrowest_, cols_);
                screen_.resize(case_.rows, cols_);
                resized();
            }
            // Like the keyboard, tell the editor where the terminal shows the cursor.
            const LineEditor::Step result = apply(editor_, step, out, screen_.cursor().col);
            done_ = result != LineEditor::Step::editing;
            interrupted_ = result == LineEditor::Step::interrupted;
            if (step.resize == 0 && step.key.kind == Kind::character && editor_.line() == before &&
                editor_.cursor() == cursor_before) {
                EXPECT_EQ(out, "\a") << "a refused character rings the bell, and shows nothing";
            }
            check_output(out);
            show(out);
            shown();
            if (testing::Test::HasFailure()) return;
        }
        if (!done_) finished_editing();
    }

protected:
    EditorDriver(const ScreenCase& c, Rendering rendering)
        : case_(c),
          history_(history_of(c.history)),
          screen_(c.rows, c.cols),
          editor_(c.prompt, c.cols, {rendering, &history_}),
          cols_(c.cols),
          narrowest_(c.cols) {}
    virtual ~EditorDriver() = default;

    // The i-th line written before the prompt.
    static std::string above(int i) { return "line " + std::to_string(i + 1); }

    // A new width, which the screen has and the editor has not heard of yet.
    virtual void resized() {}
    // The bytes a step wrote, before the terminal shows them.
    virtual void check_output(const std::string& out) = 0;
    // Bytes for the terminal: the lines above and the prompt, then each step's output.
    virtual void show(const std::string& bytes) { screen_.feed(bytes); }
    // After the terminal showed a step's output.
    virtual void shown() = 0;
    // After the last step, while the line is still being edited.
    virtual void finished_editing() {}

    const ScreenCase& case_;
    History history_;
    support::VtermScreen screen_;
    LineEditor editor_;
    int cols_;
    int narrowest_;      // the lines above are cut to the narrowest width the terminal had
    bool done_ = false;  // Enter or Ctrl+C ended the line
    bool interrupted_ = false;

private:
    std::string lines_above() const {
        std::string lines;
        for (int i = 0; i < case_.lines_above; ++i) lines += above(i) + "\r\n";
        return lines;
    }
};

}  // namespace editor::editor_test
