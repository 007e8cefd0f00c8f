// The key decoder and the line editor, fed any bytes a terminal could send. After every key the
// line holds at most 254 bytes, the cursor stands within it at the start of a character, and
// the screen, kept by libvterm from everything the editor wrote, is cell for cell what a full
// redraw of prompt and line shows.
//
// The input: the terminal's width (first byte), the rendering and whether a history is there
// (second byte), then the bytes typed. A 0xFF byte is a frame mark: the byte after it is a pause
// (the caller's timeout) when below 0x80, else a change of width.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "editor/history.hpp"
#include "editor/key_decoder.hpp"
#include "editor/line_editor.hpp"
#include "harness/check.hpp"
#include "support/vterm_screen.hpp"
#include "text/char_width.hpp"

namespace {

using editor::Key;
using editor::LineEditor;
using fuzz::require;
using support::ScreenPos;
using support::VtermScreen;

constexpr std::string_view kPrompt = " > ";
constexpr int kRows = 70;  // room for 254 two-column characters drawn as ^X at the narrowest width

int width_of(std::uint8_t byte) { return 8 + byte % 73; }  // 8 to 80 columns

// Whether `at` is where one of the line's characters starts, or its end.
bool at_a_boundary(const editor::LineBuffer& line, std::size_t at) {
    return at == 0 || at == line.size() || (at < line.size() && line.next(line.previous(at)) == at);
}

// The first `count` rows, which hold all that prompt and line can take.
bool same_rows(const VtermScreen& a, const VtermScreen& b, int count) {
    for (int r = 0; r < count && r < a.rows(); ++r)
        if (a.row_text(r) != b.row_text(r)) return false;
    return true;
}

// The editor takes widths from the C library's current tables; libvterm, the model terminal here,
// has older ones of its own. Where the two disagree on a character (some combining marks added
// to Unicode later, say), the model cannot judge the drawing: such inputs are left out.
bool model_agrees(std::string_view ch) {
    static std::map<std::string, bool, std::less<>> known;
    if (const auto found = known.find(ch); found != known.end()) return found->second;
    static VtermScreen probe(1, 16);
    std::string drawn = "a";  // a zero-width character joins the cell before it
    text::draw_char(ch, drawn);
    probe.clear();
    probe.feed(drawn);
    const bool agrees = probe.cursor().col - 1 == text::char_width(ch);
    known.emplace(std::string(ch), agrees);
    return agrees;
}

// A terminal that has just drawn the last cell of a row keeps its cursor there until the next
// character wraps: the start of the next row.
bool same_cursor(ScreenPos a, ScreenPos b, int cols) {
    if (a == b) return true;
    if (a.col == cols - 1 && b == ScreenPos{a.row + 1, 0}) return true;
    return b.col == cols - 1 && a == ScreenPos{b.row + 1, 0};
}

class EditorOnScreen {
public:
    EditorOnScreen(int width, editor::Rendering rendering, const editor::History* history)
        : width_(width), screen_(kRows, width), fresh_(kRows, width), editor_(kPrompt, width, {rendering, history}) {
        screen_.feed(kPrompt);
    }

    bool done() const { return done_; }

    void key(const editor::Key& key) {
        std::string out;
        done_ = editor_.feed(key, out) != editor::LineEditor::Step::editing;
        screen_.feed(out);
        if (!done_) check();
    }

    void resize(int width) {
        width_ = width;
        screen_.resize(kRows, width);
        fresh_.resize(kRows, width);
        std::string out;
        editor_.resize(width, out);
        screen_.feed(out);
        check();
    }

private:
    void check() {
        const std::string_view line = editor_.line();
        require(line.size() <= text::kTypedMax, "the line passed its limit");
        require(editor_.cursor() <= line.size(), "the cursor left the line");
        require(at_a_boundary(editor_.characters(), editor_.cursor()), "the cursor stands inside a character");
        // The same editor drawn afresh on a clean terminal of the same width.
        editor::LineEditor copy = editor_;
        std::string redraw;
        copy.repaint(redraw);
        fresh_.clear();
        fresh_.feed(redraw);
        // Every byte takes at most two columns (^X), and a wide character may leave a column empty.
        const int rows = static_cast<int>((kPrompt.size() + 3 * line.size()) / static_cast<std::size_t>(width_)) + 2;
        require(same_rows(screen_, fresh_, rows), "the screen differs from a full redraw");
        require(same_cursor(screen_.cursor(), fresh_.cursor(), width_), "the cursor is not where a redraw puts it");
    }

    int width_;
    VtermScreen screen_;
    VtermScreen fresh_;  // where the full redraw is shown
    editor::LineEditor editor_;
    bool done_ = false;
};

editor::History some_history() {
    editor::History history;
    for (std::string_view line : {"Plant cells", "\xE4\xB8\xAD\xE6\x96\x87 and \xF0\x9F\x9A\x80", "x"})
        history.add(line);
    return history;
}

}  // namespace

// NOLINTNEXTLINE(readability-identifier-naming): the name libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return -1;
    static const editor::History kHistory = some_history();
    const editor::Rendering rendering = (data[1] & 1) != 0 ? editor::Rendering::plain : editor::Rendering::ansi;
    EditorOnScreen editor(width_of(data[0]), rendering, (data[1] & 2) != 0 ? &kHistory : nullptr);
    editor::KeyDecoder decoder;
    bool judged = true;
    const auto take = [&](std::optional<editor::Key> key) {
        if (!key || editor.done() || !judged) return;
        if (key->kind == editor::Key::Kind::character && !model_agrees(key->text())) {
            judged = false;
            return;
        }
        editor.key(*key);
    };
    for (std::size_t i = 2; i < size && !editor.done() && judged; ++i) {
        if (data[i] == 0xFF && i + 1 < size) {
            const std::uint8_t mark = data[++i];
            if (mark < 0x80) {
                take(decoder.timeout());
            } else {
                editor.resize(width_of(mark));
            }
            continue;
        }
        take(decoder.feed(data[i]));
        take(decoder.take_extra());
    }
    return judged ? 0 : -1;
}
