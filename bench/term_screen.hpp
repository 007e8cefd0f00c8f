#pragma once
// A terminal's screen kept by libvterm, fed with what a program writes: for waiting on what the
// screen shows and checking it after a key.
#include <string>
#include <string_view>

struct VTerm;
struct VTermScreen;

namespace bench {

class TermScreen {
public:
    TermScreen(int rows, int cols);
    ~TermScreen();
    TermScreen(const TermScreen&) = delete;
    TermScreen& operator=(const TermScreen&) = delete;

    void feed(std::string_view bytes);
    std::string row(int r) const;  // the row's text, trailing blanks dropped (0-based)
    int cursor_row() const;
    int cursor_col() const;

private:
    VTerm* vt_;
    VTermScreen* screen_;
    int cols_;
};

}  // namespace bench
