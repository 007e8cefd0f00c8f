#pragma once
// The typed line as the line editor keeps it: at most 254 bytes, and where each character
// begins. Boundaries are kept, not found again by reading the bytes: every typed character
// stays the character it was typed as. So a stray byte (one that starts no well-formed UTF-8
// character) stays a character of its own even when a byte typed next to it would make the two
// read as one UTF-8 sequence, and no edit can leave the cursor inside a character.
//
// Clusters: what the cursor steps over and a terminal shows in one place. A cluster is a
// character that takes columns followed by the zero-width characters (combining marks and the
// like) that the terminal puts into the same cell; zero-width characters at the very start of
// the line form a cluster of their own.
#include <array>
#include <cassert>
#include <cstddef>
#include <optional>
#include <string_view>

#include "text/text.hpp"

namespace editor {

// One edit: bytes [from, old_to) of the line before it became bytes [from, new_to) after it;
// what follows is the same on both sides.
struct LineEdit {
    std::size_t from = 0;
    std::size_t old_to = 0;
    std::size_t new_to = 0;
};

class LineBuffer {
public:
    static constexpr std::size_t kCapacity = text::kTypedMax;

    LineBuffer() = default;
    // A line read from its bytes (a history entry): characters as UTF-8 reads them, a byte that
    // starts no well-formed character as one of its own. Cut at a character to fit.
    static LineBuffer scanned(std::string_view text);

    std::string_view text() const { return {bytes_.data(), size_}; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    // The character that starts at byte i (i < size()).
    std::string_view char_at(std::size_t i) const {
        assert(i < size_ && starts_[i]);
        return text().substr(i, next(i) - i);
    }
    // The start of the character after the one at i (inline: the views walk the line by it).
    std::size_t next(std::size_t i) const {
        if (i >= size_) return size_;
        ++i;
        while (i < size_ && !starts_[i]) ++i;
        return i;
    }
    std::size_t previous(std::size_t i) const;  // start of the character before byte i (i > 0)
    std::size_t next_cluster(std::size_t i) const;
    std::size_t previous_cluster(std::size_t i) const;
    // The start of the cluster that holds the character at i; `size()` when i is the end.
    std::size_t cluster_start(std::size_t i) const;

    // Whether the bytes would fit after `remove` bytes were taken out.
    bool fits(std::size_t add, std::size_t remove = 0) const { return size_ - remove + add <= kCapacity; }
    // Puts one character (one to four bytes, taken as one character whatever they hold) at byte
    // i, a character boundary. False, and nothing changed, when the line would pass its limit.
    bool insert(std::size_t i, std::string_view ch);
    void erase(std::size_t from, std::size_t to);  // both character boundaries

    // The edit that turns `before` into `after`: from the first character where they differ to
    // both ends.
    static LineEdit difference(const LineBuffer& before, const LineBuffer& after);

private:
    // Whether byte i begins a character or is the end of the line.
    bool boundary(std::size_t i) const { return i == size_ || (i < size_ && starts_[i]); }

    std::array<char, kCapacity> bytes_{};
    std::array<bool, kCapacity> starts_{};  // a character begins at this byte
    std::size_t size_ = 0;
};

// For the views: where showing an edit must begin. At edit.from, or, when a zero-width
// character is put or taken there, at the character before it whose cell it joins; nullopt when
// that cell is the prompt's (the edit's cluster starts the line).
std::optional<std::size_t> redraw_start(const LineBuffer& before, const LineBuffer& after, LineEdit edit);
// The first character at or after byte i that takes columns (or the end): where the part of the
// line that an edit left alone begins on screen.
std::size_t next_with_columns(const LineBuffer& line, std::size_t i);

}  // namespace editor
