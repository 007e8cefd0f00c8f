#pragma once
// The line editor: a pure state machine fed one key at a time. It knows the prompt already on
// the cursor's row and the terminal's width, keeps the typed line (at most 254 bytes, whole
// characters only) and appends to `out` the terminal output that shows every change, wrapping
// past the right edge. It never touches a terminal itself.
//
// Output it uses: CR, CR LF, ESC[nA (up), ESC[nB (down), ESC[nC (right), ESC[K (erase to the end
// of the row), ESC[J (erase to the end of the screen).
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "console/key.hpp"
#include "console/text.hpp"

namespace console {

class LineEditor {
public:
    enum class Step { Editing, Done, Interrupted };

    LineEditor(std::string_view prompt, int width);

    Step feed(const Key& key, std::string& out);
    // The terminal changed its width: draw prompt and line afresh for the new width.
    void resize(int width, std::string& out);

    std::string_view line() const { return {line_.data(), size_}; }
    std::size_t cursor() const { return cursor_; }  // byte offset into line()

private:
    struct Cell {
        int row = 0;
        int col = 0;
    };

    void type(std::string_view ch, std::string& out);
    void redraw(std::string& out);
    void move_to(Cell target, std::string& out);
    // Where the character starting at byte `index` is drawn (the end of the line for size_).
    Cell cell_of(std::size_t index) const;
    // Advances p over a character as the terminal draws it and returns the cell it starts in.
    Cell advance(Cell& p, std::string_view ch) const;
    std::size_t previous_start(std::size_t index) const;

    Text prompt_;
    int width_;
    std::array<char, TYPED_MAX> line_{};
    std::size_t size_ = 0;
    std::size_t cursor_ = 0;
    Cell screen_{};  // where the terminal's cursor is, relative to the prompt's first cell
};

}  // namespace console
