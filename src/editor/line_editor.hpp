#pragma once
// The line editor: a pure state machine fed one key at a time. It knows the prompt already on
// the cursor's row and the terminal's width, keeps the typed line (at most 254 bytes, whole
// characters only) and appends to `out` the terminal output that shows every change. It never
// touches a terminal itself.
//
// Keys (Key::Kind): characters replace the one under the cursor (overtype, the mode every answer
// starts in) or, after insert, go in before it; backspace and delete_forward remove the character
// before and under the cursor; clear the whole line; kill_to_start and kill_to_end what stands
// before or from the cursor; rub_out_word back to the previous blank; left, right, home, end,
// word_left and word_right move (a word is a run of letters and digits); up and down walk the
// history. A character that would take the line past its limit is refused with the bell.
//
// Characters: each typed character stays one character (see LineBuffer); the cursor steps over
// a character together with the zero-width ones that follow it, and overtype and Delete take them
// with it. A zero-width character typed is always put in, joining the character before it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "editor/ansi_line_view.hpp"
#include "editor/history.hpp"
#include "editor/key.hpp"
#include "editor/line_buffer.hpp"
#include "editor/plain_line_view.hpp"

namespace editor {

enum class Rendering : std::uint8_t {
    ansi,   // cursor movement and erasing by escape sequences, the cursor's shape for insert mode
    plain,  // printable characters, BS, space and CR only (TERM=dumb)
};

struct EditorSettings {
    Rendering rendering = Rendering::ansi;
    const History* history = nullptr;  // what Up and Down walk; none when null
};

class LineEditor {
public:
    enum class Step { editing, done, interrupted };
    static constexpr int kMinWidth = 2;  // narrower terminals are drawn as if this wide

    LineEditor(std::string_view prompt, int width, EditorSettings settings = {});

    Step feed(const Key& key, std::string& out);
    // The terminal changed its width: draw prompt and line afresh for the new width.
    // `cursor_col` is where the terminal now shows the cursor (0-based), when it said: it tells
    // a terminal that reflowed the line (the cursor moved with the text) from one that kept its
    // rows (the cursor stayed, or was pulled in from beyond the new edge). Plain rendering
    // redraws the cursor's row and needs no report.
    void resize(int width, std::string& out, std::optional<int> cursor_col = std::nullopt);
    // The screen was drawn afresh at `width` up to the prompt, the cursor right after it (as a
    // terminal's screen is repainted after its width changed): draws the line after the prompt,
    // the cursor where the editing cursor is, and the insert-mode cursor shape again when on.
    // ANSI rendering only; plain rendering does nothing here.
    void redraw_after_prompt(int width, std::string& out);
    // The line as drawn after the prompt, for a copy of the screen: what a full redraw shows.
    std::string drawn_line() const;
    // Draws prompt and line afresh from column 0 of the cursor's row, the cursor where the
    // editing cursor is, and the insert-mode cursor shape again when on (after a stop and a
    // continue, say).
    void repaint(std::string& out);

    std::string_view line() const { return line_.text(); }
    const LineBuffer& characters() const { return line_; }  // the line with its character boundaries
    std::size_t cursor() const { return cursor_; }          // byte offset into line()
    int width() const;
    // Insert mode is on. With ANSI rendering the terminal shows the bar cursor exactly while
    // this holds: it is back to its own shape once the answer ended.
    bool insert_mode() const { return insert_; }

private:
    void type(std::string_view text, std::string& out);
    void type_char(std::string_view ch, std::string& out);
    void remove(std::size_t from, std::size_t to, std::string& out);
    void move(std::size_t to, std::string& out);
    void recall(std::size_t age, std::string& out);  // 0: the line being edited
    void finish(bool interrupted, std::string& out);
    void show(const LineBuffer& before, LineEdit edit, std::string& out);
    void show_mode(std::string& out);

    bool word_at(std::size_t i) const;
    bool blank_at(std::size_t i) const;
    std::size_t word_start_before() const;
    std::size_t word_end_after() const;
    std::size_t rubout_start() const;

    LineBuffer line_;
    std::size_t cursor_ = 0;
    bool insert_ = false;
    const History* history_;
    std::size_t recalled_ = 0;  // steps back in the history; 0 while editing the own line
    LineBuffer own_line_;       // the line being edited, kept while the history is walked
    std::variant<AnsiLineView, PlainLineView> view_;
};

}  // namespace editor
