#pragma once
// Bytes read from the input and not used yet. They are read only when needed, so the kernel
// keeps the rest of any type-ahead. Before the program would block waiting for them, every
// output the run holds is handed to the operating system.
//
// Keys at a terminal hand the outputs over before every wait: the user waits for each key's
// echo, so one write, one wait and one read per key is all a key costs. Pipes and files look
// first whether bytes can be read at once, and hand over only when they cannot, so that a run
// through pipes writes its output in large pieces.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/hand_over.hpp"
#include "console/terminal.hpp"

namespace console {

class InputBytes {
public:
    enum class HandOverWhen : std::uint8_t { before_each_wait, before_blocking };

    InputBytes(Terminal& terminal, const HandOvers& hand_overs, HandOverWhen when)
        : terminal_(terminal), hand_overs_(hand_overs), when_(when) {}
    void hand_over_when(HandOverWhen when) { when_ = when; }

    bool empty() const { return begin_ == end_; }
    unsigned char take() { return static_cast<unsigned char>(bytes_[begin_++]); }
    // What has been read and not used yet; consume(n) uses its first n bytes.
    std::string_view pending() const { return {bytes_.data() + begin_, end_ - begin_}; }
    void consume(std::size_t n) { begin_ += n; }
    bool ended() const { return ended_ && empty(); }

    enum class Fill { bytes, timeout, resized, continued, ended };
    // Waits for input (up to timeout_ms, -1 for no limit) and reads what came.
    Fill fill(int timeout_ms);

private:
    Terminal& terminal_;
    const HandOvers& hand_overs_;
    HandOverWhen when_;
    static constexpr std::size_t kSize = std::size_t{128} * 1024;
    std::array<char, kSize> bytes_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
};

}  // namespace console
