/*
 * Wraps a libvterm terminal: feed passes bytes to its parser, which updates the cells and the
 * cursor, and the other methods read that state back as text or positions.
 */
#include "term_screen.hpp"

#include <vterm.h>

#include <cstring>

namespace bench {
namespace {

// The leading byte tells the length, and each further byte carries 6 bits. U+00E9 becomes C3 A9:
// 0xE9 >> 6 is 3, and the low 6 bits are 0x29.
void append_utf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

TermScreen::TermScreen(int rows, int cols) : vt_(vterm_new(rows, cols)), cols_(cols) {
    vterm_set_utf8(vt_, 1);
    // The screen belongs to vt_ and goes with it, so the destructor frees vt_ alone.
    screen_ = vterm_obtain_screen(vt_);
    vterm_screen_reset(screen_, 1);
}

TermScreen::~TermScreen() { vterm_free(vt_); }

void TermScreen::feed(std::string_view bytes) {
    vterm_input_write(vt_, bytes.data(), bytes.size());
    vterm_screen_flush_damage(screen_);
}

std::string TermScreen::row(int r) const {
    std::string text;
    for (int c = 0; c < cols_;) {
        VTermScreenCell cell;
        std::memset(&cell, 0, sizeof cell);
        vterm_screen_get_cell(screen_, VTermPos{r, c}, &cell);
        // An empty cell becomes a blank, which keeps later text in its column.
        if (cell.chars[0] == 0) text += ' ';
        // A cell can hold a base character followed by combining ones.
        for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) append_utf8(text, cell.chars[i]);
        // A double-width character fills two columns, so its second one is skipped; the 1 keeps
        // the loop moving.
        c += cell.width > 0 ? cell.width : 1;
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

int TermScreen::cursor_row() const {
    VTermPos pos;
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos.row;
}

int TermScreen::cursor_col() const {
    VTermPos pos;
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos.col;
}

}  // namespace bench
