#pragma once
// A terminal screen kept by libvterm, for tests that check what a program's output shows: feed
// it bytes, then ask for cells (character and colour), rows, the cursor, the rows scrolled off
// the top, the bells rung and the cursor's shape.
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

struct VTerm;
struct VTermScreen;

namespace support {

struct ScreenPos {
    int row = 0;
    int col = 0;
    friend bool operator==(const ScreenPos&, const ScreenPos&) = default;
    friend std::ostream& operator<<(std::ostream& os, const ScreenPos& p) {
        return os << "(row " << p.row << ", col " << p.col << ")";
    }
};

class VtermScreen {
public:
    enum class CursorShape { block, underline, bar };
    static constexpr int kDefaultColour = -1;
    static constexpr int kRgbColour = -2;

    VtermScreen(int rows, int cols);
    ~VtermScreen();
    VtermScreen(const VtermScreen&) = delete;
    VtermScreen& operator=(const VtermScreen&) = delete;

    void feed(std::string_view bytes);
    // Where the terminal's answers to the program's queries go (a cursor position report, the
    // device attributes): a session writes them back to the program.
    void on_reply(std::function<void(std::string_view)> reply);
    void resize(int rows, int cols);  // as a terminal window resized: no reflow
    void clear();                     // blank, the cursor at the top left, as a terminal reset

    int rows() const;
    int cols() const;
    // The cell's character with its combining characters, as UTF-8; "" for an empty cell and for
    // the right half of a two-column character.
    std::string cell_text(ScreenPos p) const;
    int cell_width(ScreenPos p) const;  // 2 for the left half of a two-column character
    // The cell's foreground: a palette index, kDefaultColour, or kRgbColour for a direct colour.
    int cell_foreground(ScreenPos p) const;
    // The row's text, an empty cell as a blank, a two-column character once, trailing blanks
    // dropped unless `trim` is false.
    std::string row_text(int row, bool trim = true) const;
    ScreenPos cursor() const;
    bool cursor_visible() const { return cursor_visible_; }
    // The foreground the next written character would get (as cell_foreground).
    int pen_foreground() const;
    int scrolled() const { return scrolled_; }  // rows pushed off the top so far
    int bells() const { return bells_; }
    CursorShape cursor_shape() const { return shape_; }

private:
    static int on_push_line(int cols, const void* cells, void* user);
    static int on_bell(void* user);
    static int on_term_prop(int prop, const void* value, void* user);
    static void on_output(const char* bytes, std::size_t size, void* user);

    VTerm* vt_;
    VTermScreen* screen_;
    int scrolled_ = 0;
    int bells_ = 0;
    CursorShape shape_ = CursorShape::block;
    bool cursor_visible_ = true;
    std::function<void(std::string_view)> reply_;
};

}  // namespace support
