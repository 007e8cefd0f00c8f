// The key decoder and the line editor, fed any bytes a terminal could send. After every key the
// line and the cursor are what a plain model of the line (a list of typed characters, edited as
// the keys say) holds, the bell rang exactly for each character refused at 254 bytes, and the
// insert mode is the model's. Every few keys, after a resize and at the end, the screen kept by
// libvterm from everything the editor wrote is cell for cell what a full redraw of prompt and
// line shows: comparing whole screens is what costs, and a wrong drawing stays on the screen
// until it is looked at.
//
// The input: the terminal's width (first byte), the rendering and whether a history is there
// (second byte), then the bytes typed. A 0xFF byte is a frame mark: the byte after it is a pause
// (the caller's timeout) when below 0x80, else a change of width.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/history.hpp"
#include "editor/key_decoder.hpp"
#include "editor/line_editor.hpp"
#include "harness/check.hpp"
#include "support/vterm_screen.hpp"
#include "text/char_width.hpp"
#include "text/utf8.hpp"

namespace {

using editor::Key;
using editor::LineEditor;
using fuzz::require;
using support::ScreenPos;
using support::VtermScreen;

constexpr std::string_view kPrompt = " > ";

constexpr std::size_t kLimit = 254;  // bytes a typed line may hold
constexpr int kKeysPerScreenCheck = 32;

// The line as the keys make it, held the plainest way: the characters as typed, one string
// each, and the cursor as a number of characters. A cluster starts at the first character and
// at every character that takes columns; the zero-width ones join the cluster before them.
class LineModel {
public:
    explicit LineModel(const editor::History* history) : history_(history) {}

    // Whether `line` holds the model's characters, each where `characters` has one start,
    // and `cursor` is the model's: one walk, nothing allocated (it runs after every key).
    bool same_line(const editor::LineBuffer& characters, std::size_t cursor) const {
        const std::string_view line = characters.text();
        std::size_t at = 0;
        for (std::size_t i = 0; i < chars_.size(); ++i) {
            const std::string& ch = chars_[i];
            if (i == cursor_ && at != cursor) return false;
            if (line.substr(at, ch.size()) != ch || characters.next(at) != at + ch.size()) return false;
            at += ch.size();
        }
        return at == line.size() && (cursor_ < chars_.size() || cursor == at);
    }
    bool insert_mode() const { return insert_; }

    // The characters refused for want of room.
    int key(const Key& key) {
        using Kind = Key::Kind;
        switch (key.kind) {
            case Kind::character: return type(key.text());
            case Kind::backspace:
                if (cursor_ > 0) erase(cursor_ - 1, cursor_);
                break;
            case Kind::delete_forward: erase(cursor_, next_cluster(cursor_)); break;
            case Kind::clear: erase(0, chars_.size()); break;
            case Kind::kill_to_start: erase(0, cursor_); break;
            case Kind::kill_to_end: erase(cursor_, chars_.size()); break;
            case Kind::rub_out_word: {
                std::size_t p = cursor_;
                while (p > 0 && blank(previous_cluster(p))) p = previous_cluster(p);
                while (p > 0 && !blank(previous_cluster(p))) p = previous_cluster(p);
                erase(p, cursor_);
                break;
            }
            case Kind::left: cursor_ = previous_cluster(cursor_); break;
            case Kind::right: cursor_ = next_cluster(cursor_); break;
            case Kind::home: cursor_ = 0; break;
            case Kind::end: cursor_ = chars_.size(); break;
            case Kind::word_left: {
                std::size_t p = cursor_;
                while (p > 0 && !word(previous_cluster(p))) p = previous_cluster(p);
                while (p > 0 && word(previous_cluster(p))) p = previous_cluster(p);
                cursor_ = p;
                break;
            }
            case Kind::word_right: {
                std::size_t p = cursor_;
                while (p < chars_.size() && !word(p)) p = next_cluster(p);
                while (p < chars_.size() && word(p)) p = next_cluster(p);
                cursor_ = p;
                break;
            }
            case Kind::insert: insert_ = !insert_; break;
            case Kind::enter:
            case Kind::interrupt: insert_ = false; break;  // the mode lasts for one answer
            case Kind::up: recall(recalled_ + 1); break;
            case Kind::down:
                if (recalled_ > 0) recall(recalled_ - 1);
                break;
            default: break;
        }
        return 0;
    }

private:
    static std::vector<std::string> split(std::string_view bytes) {
        std::vector<std::string> chars;
        for (std::size_t i = 0; i < bytes.size();) {
            const std::size_t n = text::utf8::char_length(bytes.substr(i));
            chars.emplace_back(bytes.substr(i, n));
            i += n;
        }
        return chars;
    }

    std::size_t size() const {
        std::size_t n = 0;
        for (const std::string& ch : chars_) n += ch.size();
        return n;
    }
    bool starts_cluster(std::size_t i) const { return i == 0 || text::char_width(chars_[i]) != 0; }
    std::size_t next_cluster(std::size_t i) const {
        if (i >= chars_.size()) return chars_.size();
        for (++i; i < chars_.size() && !starts_cluster(i);) ++i;
        return i;
    }
    std::size_t previous_cluster(std::size_t i) const {
        if (i == 0) return 0;
        for (--i; i > 0 && !starts_cluster(i);) --i;
        return i;
    }
    bool blank(std::size_t i) const { return chars_[i] == " " || chars_[i] == "\t"; }
    bool word(std::size_t i) const { return text::is_word_char(chars_[i]); }

    void erase(std::size_t from, std::size_t to) {
        if (to <= from) return;
        chars_.erase(chars_.begin() + static_cast<std::ptrdiff_t>(from),
                     chars_.begin() + static_cast<std::ptrdiff_t>(to));
        cursor_ = from;
    }

    int type(std::string_view bytes) {
        int refused = 0;
        for (const std::string& ch : split(bytes)) {
            const bool put_in = insert_ || cursor_ == chars_.size() || text::char_width(ch) == 0;
            const std::size_t end = put_in ? cursor_ : next_cluster(cursor_);
            std::size_t replaced = 0;
            for (std::size_t i = cursor_; i < end; ++i) replaced += chars_[i].size();
            if (size() - replaced + ch.size() > kLimit) {
                ++refused;
                continue;
            }
            chars_.erase(chars_.begin() + static_cast<std::ptrdiff_t>(cursor_),
                         chars_.begin() + static_cast<std::ptrdiff_t>(end));
            chars_.insert(chars_.begin() + static_cast<std::ptrdiff_t>(cursor_), ch);
            ++cursor_;
        }
        return refused;
    }

    // As a shell does: the own line is kept while the history is walked, and changes made to
    // an entry are lost when walking on.
    void recall(std::size_t age) {
        if (history_ == nullptr || age > history_->size()) return;
        if (recalled_ == 0) own_ = chars_;
        if (age == 0) {
            chars_ = own_;
        } else {
            chars_.clear();
            std::size_t bytes = 0;
            for (std::string& ch : split(history_->entry(age - 1))) {
                if (bytes + ch.size() > kLimit) break;
                bytes += ch.size();
                chars_.push_back(std::move(ch));
            }
        }
        recalled_ = age;
        cursor_ = chars_.size();
    }

    const editor::History* history_;
    std::vector<std::string> chars_;
    std::size_t cursor_ = 0;  // in characters
    bool insert_ = false;
    std::size_t recalled_ = 0;
    std::vector<std::string> own_;
};

int width_of(std::uint8_t byte) { return 8 + byte % 73; }  // 8 to 80 columns

// The rows `bytes` of line after the prompt can take at this width: no character takes more
// than two columns a byte (^X), and a row may leave its last column empty when a two-column
// character does not fit there.
int rows_for(std::size_t bytes, int width) {
    return static_cast<int>((kPrompt.size() + 2 * bytes) / static_cast<std::size_t>(width - 1)) + 2;
}

// Rows enough for any line at this width. The fewer rows, the less a screen costs to clear.
int rows_for(int width) { return rows_for(kLimit, width); }

// Whether `at` is where one of the line's characters starts, or its end.
bool at_a_boundary(const editor::LineBuffer& line, std::size_t at) {
    return at == 0 || at == line.size() || (at < line.size() && line.next(line.previous(at)) == at);
}

// The editor takes widths from the C library's current tables; libvterm, the model terminal here,
// has older ones of its own. Where the two disagree on a character (some combining marks added
// to Unicode later, say), the model cannot judge the drawing: such inputs are left out.
bool model_agrees(std::string_view ch) {
    static std::map<std::string, bool, std::less<>> known;
    if (const auto found = known.find(ch); found != known.end()) return found->second;
    if (known.size() >= 4096) known.clear();  // a long campaign sees more characters than it needs kept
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
    // The two screens are made once and cleared for each input: making them costs more than
    // most inputs do.
    EditorOnScreen(VtermScreen& screen, VtermScreen& fresh, int width, editor::Rendering rendering,
                   const editor::History* history)
        : width_(width),
          screen_(screen),
          fresh_(fresh),
          editor_(kPrompt, width, {rendering, history}),
          model_(history),
          rows_(rows_for(width)) {
        screen_.resize(rows_, width);
        fresh_.resize(rows_, width);
        screen_.clear();
        screen_.feed(kPrompt);
    }

    bool done() const { return done_; }

    void key(const Key& key) {
        std::string out;
        const bool ends = key.kind == Key::Kind::enter || key.kind == Key::Kind::interrupt;
        if (ends) check_screen();  // the line as it was given, before the editor leaves it
        const int bells = screen_.bells();
        const int refused = model_.key(key);
        done_ = editor_.feed(key, out) != LineEditor::Step::editing;
        require(done_ == ends,
                done_ ? "a key that is no Enter or Ctrl+C ended the line" : "Enter or Ctrl+C did not end the line");
        screen_.feed(out);
        check_model(screen_.bells() - bells, refused);
        if (!done_ && ++keys_ % kKeysPerScreenCheck == 0) check_screen();
    }

    void resize(int width) {
        width_ = width;
        rows_ = std::max(rows_, rows_for(width));  // fewer rows would scroll the line away
        screen_.resize(rows_, width);
        fresh_.resize(rows_, width);
        std::string out;
        editor_.resize(width, out);
        screen_.feed(out);
        check_screen();
    }

    void finish() {
        if (!done_) check_screen();
    }

private:
    void check_model(int bells, int refused) {
        const std::string_view line = editor_.line();
        require(line.size() <= kLimit, "the line passed its limit");
        require(editor_.cursor() <= line.size(), "the cursor left the line");
        require(at_a_boundary(editor_.characters(), editor_.cursor()), "the cursor stands inside a character");
        require(model_.same_line(editor_.characters(), editor_.cursor()),
                "the line or its cursor is not what the keys make of them");
        longest_ = std::max(longest_, line.size());
        require(editor_.insert_mode() == model_.insert_mode(), "the insert mode is not what Insert made it");
        require(bells == refused, refused > 0 ? "a character refused at the limit rang no bell"
                                              : "the bell rang for no refused character");
    }

    void check_screen() {
        // The same editor drawn afresh on a clean terminal of the same width.
        LineEditor copy = editor_;
        std::string redraw;
        copy.repaint(redraw);
        fresh_.clear();
        fresh_.feed(redraw);
        // Every byte takes at most two columns (^X), and a wide character may leave a column empty.
        // The rows the longest line so far can have reached: what a shorter one left behind
        // must be gone.
        require(screen_.same_rows(fresh_, rows_for(longest_, width_)), "the screen differs from a full redraw");
        require(same_cursor(screen_.cursor(), fresh_.cursor(), width_), "the cursor is not where a redraw puts it");
    }

    int width_;
    VtermScreen& screen_;
    VtermScreen& fresh_;  // where the full redraw is shown
    LineEditor editor_;
    LineModel model_;
    bool done_ = false;
    int keys_ = 0;
    std::size_t longest_ = 0;  // the longest the line has been
    int rows_;
};

editor::History some_history() {
    editor::History history;
    // One entry fills a line: with it, Up reaches the limit at once.
    const std::string full = std::string(250, 'h') + "\xE4\xB8\xAD" + "z";
    for (std::string_view line :
         {std::string_view(full), std::string_view("Plant cells"),
          std::string_view("\xE4\xB8\xAD\xE6\x96\x87 and \xF0\x9F\x9A\x80"), std::string_view("x")})
        history.add(line);
    return history;
}

}  // namespace

// NOLINTNEXTLINE(readability-identifier-naming): the name libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return -1;
    static const editor::History kHistory = some_history();
    const editor::Rendering rendering = (data[1] & 1) != 0 ? editor::Rendering::plain : editor::Rendering::ansi;
    static VtermScreen screen(rows_for(8), 80);
    static VtermScreen fresh(rows_for(8), 80);
    EditorOnScreen editor(screen, fresh, width_of(data[0]), rendering, (data[1] & 2) != 0 ? &kHistory : nullptr);
    editor::KeyDecoder decoder;
    bool judged = true;
    const auto take = [&](std::optional<Key> key) {
        if (!key || editor.done() || !judged) return;
        if (key->kind == Key::Kind::character && !model_agrees(key->text())) {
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
    if (judged) editor.finish();
    return judged ? 0 : -1;
}
