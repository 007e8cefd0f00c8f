#pragma once
// The answers given earlier, for the line editor's Up and Down: the last 100 lines, each within
// the 254 bytes of a typed line, in storage fixed at construction. A new line pushes out the
// oldest. The caller adds lines; the editor only reads them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/text.hpp"

namespace editor {

class History {
public:
    static constexpr std::size_t kCapacity = 100;

    // Keeps the line as the newest entry, cut at a character to 254 bytes; an empty line and a
    // repeat of the newest entry are not kept.
    void add(std::string_view line);

    std::size_t size() const { return count_; }
    // The entry `age` steps back: 0 is the newest. Empty when age >= size().
    std::string_view entry(std::size_t age) const;

private:
    std::array<std::array<char, text::kTypedMax>, kCapacity> lines_{};
    std::array<std::uint8_t, kCapacity> sizes_{};
    std::size_t newest_ = 0;  // slot of the newest entry
    std::size_t count_ = 0;
};

}  // namespace editor
