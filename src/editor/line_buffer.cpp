/*
 * Keeps a line as two parallel arrays, one of bytes and one of flags marking where characters
 * begin, and finds characters by the flags rather than by decoding. Content changes through insert
 * and erase, which shift both arrays alike. The cluster functions build on the character steps and
 * add display width. Two states of a line then meet in difference and redraw_start, which find the
 * byte where drawing has to begin.
 */
#include "editor/line_buffer.hpp"

#include <cassert>
#include <cstring>

#include "text/char_width.hpp"
#include "text/utf8.hpp"

namespace editor {

LineBuffer LineBuffer::scanned(std::string_view text) {
    LineBuffer line;
    // Stops at the first character that does not fit, so a shorter one further on cannot be joined
    // to the cut end.
    for (const std::string_view ch : text::utf8::characters(text))
        if (!line.insert(line.size(), ch)) break;
    return line;
}

std::size_t LineBuffer::previous(std::size_t i) const {
    assert(i <= size_);
    if (i == 0) return 0;
    --i;
    while (i > 0 && !starts_[i]) --i;
    return i;
}

std::size_t LineBuffer::next_cluster(std::size_t i) const {
    if (i >= size_) return size_;
    i = next(i);
    while (i < size_ && text::char_width(char_at(i)) == 0) i = next(i);
    return i;
}

std::size_t LineBuffer::previous_cluster(std::size_t i) const {
    if (i == 0) return 0;
    // The character before may be a combining mark, so this goes on to its base: for "a" plus a
    // two-byte mark, 3 gives 1, then 0.
    return cluster_start(previous(i));
}

std::size_t LineBuffer::cluster_start(std::size_t i) const {
    if (i >= size_) return size_;
    while (i > 0 && text::char_width(char_at(i)) == 0) i = previous(i);
    return i;
}

bool LineBuffer::insert(std::size_t i, std::string_view ch) {
    assert(boundary(i));
    // Checked before anything moves, so a refusal leaves both arrays and the size as they were.
    if (ch.empty() || ch.size() > 4 || !fits(ch.size())) return false;
    std::memmove(bytes_.data() + i + ch.size(), bytes_.data() + i, size_ - i);
    std::memmove(starts_.data() + i + ch.size(), starts_.data() + i, size_ - i);
    std::memcpy(bytes_.data() + i, ch.data(), ch.size());
    starts_[i] = true;
    for (std::size_t k = 1; k < ch.size(); ++k) starts_[i + k] = false;
    size_ += ch.size();
    return true;
}

void LineBuffer::erase(std::size_t from, std::size_t to) {
    assert(boundary(from) && boundary(to));
    if (to <= from) return;
    std::memmove(bytes_.data() + from, bytes_.data() + to, size_ - to);
    std::memmove(starts_.data() + from, starts_.data() + to, size_ - to);
    size_ -= to - from;
}

LineEdit LineBuffer::difference(const LineBuffer& before, const LineBuffer& after) {
    std::size_t same = 0;  // bytes and boundaries alike up to here
    // Equal bytes can be split differently. C3 A9 as two characters against one differs in the
    // flag at byte 1; that is no boundary in the second line, so the edit starts at 0.
    while (same < before.size_ && same < after.size_ && before.bytes_[same] == after.bytes_[same] &&
           before.starts_[same] == after.starts_[same])
        ++same;
    // Back to a character boundary of both lines (their boundaries agree below `same`).
    const auto boundary = [](const LineBuffer& line, std::size_t i) { return i == line.size_ || line.starts_[i]; };
    std::size_t from = same;
    while (from > 0 && !(boundary(before, from) && boundary(after, from))) --from;
    return {from, before.size_, after.size_};
}

std::optional<std::size_t> redraw_start(const LineBuffer& before, const LineBuffer& after, LineEdit edit) {
    const std::size_t from = edit.from;
    const auto zero_width_at = [from](const LineBuffer& line) {
        return from < line.size() && text::char_width(line.char_at(from)) == 0;
    };
    if (!zero_width_at(before) && !zero_width_at(after)) return from;
    // The bytes before `from` are the same in both lines.
    for (std::size_t i = from; i > 0;) {
        i = after.previous(i);
        if (text::char_width(after.char_at(i)) > 0) return i;
    }
    return std::nullopt;
}

std::size_t next_with_columns(const LineBuffer& line, std::size_t i) {
    while (i < line.size() && text::char_width(line.char_at(i)) == 0) i = line.next(i);
    return i;
}

}  // namespace editor
