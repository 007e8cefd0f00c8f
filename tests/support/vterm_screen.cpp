/*
 * Runs bytes through a libvterm terminal and answers questions about the resulting screen.
 * libvterm holds the cells, pen and cursor position, which the getters query afresh; its
 * callbacks, run from within calls such as feed(), keep the counters, cursor shape and visibility
 * here and pass the terminal's answers to the function given to on_reply(). The callbacks find
 * their object through the address registered in the constructor, so it must stay where it was
 * built.
 */
#include "support/vterm_screen.hpp"

#include <vterm.h>

#include <cstdint>
#include <utility>

namespace support {
namespace {

// U+20AC, for example, takes the third branch: 0xE0 | 2, 0x80 | 0x02 and 0x80 | 0x2C give E2 82
// AC.
void append_utf8(std::string& s, std::uint32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

VTermScreenCell cell_at(VTermScreen* screen, ScreenPos p) {
    // Zeroed first, so a cell libvterm does not fill reads as empty with width 0.
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen, VTermPos{p.row, p.col}, &cell);
    return cell;
}

std::string text_of(const VTermScreenCell& cell) {
    std::string text;
    // A full cell has no terminating zero, so the array's size ends the loop too.
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
        if (cell.chars[i] == static_cast<std::uint32_t>(-1)) return "";  // right half of a wide character
        append_utf8(text, cell.chars[i]);
    }
    return text;
}

}  // namespace

VtermScreen::VtermScreen(int rows, int cols) : vt_(vterm_new(rows, cols)) {
    vterm_set_utf8(vt_, 1);
    screen_ = vterm_obtain_screen(vt_);
    // Registration takes the table's address, so the table must outlive the constructor; all
    // screens share it, and the user pointer tells them apart.
    static const VTermScreenCallbacks kCallbacks = [] {
        VTermScreenCallbacks c{};
        // The lambdas adapt libvterm's types to the void pointers and ints of the header's
        // declarations, which do without vterm.h.
        c.sb_pushline = [](int cols_pushed, const VTermScreenCell* cells, void* user) {
            return on_push_line(cols_pushed, cells, user);
        };
        c.bell = &VtermScreen::on_bell;
        c.settermprop = [](VTermProp prop, VTermValue* value, void* user) {
            return on_term_prop(static_cast<int>(prop), value, user);
        };
        return c;
    }();
    vterm_screen_set_callbacks(screen_, &kCallbacks, this);
    vterm_output_set_callback(vt_, &VtermScreen::on_output, this);
    // Reset only after the callbacks are set, so that properties announced by the reset reach this
    // object.
    vterm_screen_reset(screen_, 1);
}

VtermScreen::~VtermScreen() { vterm_free(vt_); }

int VtermScreen::on_push_line(int, const void*, void* user) {
    ++static_cast<VtermScreen*>(user)->scrolled_;
    return 1;
}

int VtermScreen::on_bell(void* user) {
    ++static_cast<VtermScreen*>(user)->bells_;
    return 1;
}

void VtermScreen::on_output(const char* bytes, std::size_t size, void* user) {
    auto* self = static_cast<VtermScreen*>(user);
    // Calling an empty std::function would throw, so answers are dropped until on_reply() has set
    // one.
    if (self->reply_) self->reply_(std::string_view(bytes, size));
}

void VtermScreen::on_reply(std::function<void(std::string_view)> reply) { reply_ = std::move(reply); }

int VtermScreen::on_term_prop(int prop, const void* value, void* user) {
    auto* self = static_cast<VtermScreen*>(user);
    if (prop == VTERM_PROP_CURSORVISIBLE) {
        self->cursor_visible_ = static_cast<const VTermValue*>(value)->boolean != 0;
        return 1;
    }
    if (prop != VTERM_PROP_CURSORSHAPE) return 1;
    switch (static_cast<const VTermValue*>(value)->number) {
        case VTERM_PROP_CURSORSHAPE_UNDERLINE: self->shape_ = CursorShape::underline; break;
        case VTERM_PROP_CURSORSHAPE_BAR_LEFT: self->shape_ = CursorShape::bar; break;
        default: self->shape_ = CursorShape::block; break;
    }
    return 1;
}

void VtermScreen::feed(std::string_view bytes) {
    if (!bytes.empty()) vterm_input_write(vt_, bytes.data(), bytes.size());
    vterm_screen_flush_damage(screen_);
}

void VtermScreen::resize(int rows, int cols) {
    vterm_set_size(vt_, rows, cols);
    vterm_screen_flush_damage(screen_);
}

void VtermScreen::clear() {
    vterm_screen_reset(screen_, 1);
    vterm_screen_flush_damage(screen_);
}

int VtermScreen::rows() const {
    int r = 0, c = 0;
    vterm_get_size(vt_, &r, &c);
    return r;
}

int VtermScreen::cols() const {
    int r = 0, c = 0;
    vterm_get_size(vt_, &r, &c);
    return c;
}

std::string VtermScreen::cell_text(ScreenPos p) const { return text_of(cell_at(screen_, p)); }

int VtermScreen::cell_width(ScreenPos p) const { return cell_at(screen_, p).width; }

int VtermScreen::cell_foreground(ScreenPos p) const {
    const VTermScreenCell cell = cell_at(screen_, p);
    // The default flag sits beside the colour's type, so it is tested first; otherwise a default
    // colour would pass for an indexed or direct one.
    if (VTERM_COLOR_IS_DEFAULT_FG(&cell.fg)) return kDefaultColour;
    if (VTERM_COLOR_IS_INDEXED(&cell.fg)) return cell.fg.indexed.idx;
    return kRgbColour;
}

std::string VtermScreen::row_text(int row, bool trim) const {
    std::string text;
    for (int c = 0; c < cols();) {
        const VTermScreenCell cell = cell_at(screen_, {row, c});
        const std::string t = text_of(cell);
        text += t.empty() ? " " : t;
        // A two-column character at column 4 moves on to 6, past its right half; a width of 0
        // counts as 1, or the loop would never end.
        c += cell.width > 0 ? cell.width : 1;
    }
    while (trim && !text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

int VtermScreen::pen_foreground() const {
    VTermValue value{};
    // The pen belongs to libvterm's state layer, so this needs no written cell.
    vterm_state_get_penattr(vterm_obtain_state(vt_), VTERM_ATTR_FOREGROUND, &value);
    if (VTERM_COLOR_IS_DEFAULT_FG(&value.color)) return kDefaultColour;
    if (VTERM_COLOR_IS_INDEXED(&value.color)) return value.color.indexed.idx;
    return kRgbColour;
}

ScreenPos VtermScreen::cursor() const {
    VTermPos p{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &p);
    return {p.row, p.col};
}

}  // namespace support
