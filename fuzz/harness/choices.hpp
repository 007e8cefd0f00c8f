#pragma once
// The choices a fuzz input makes, one byte at a time; each is 0 once the input is used up, so
// that every input, however short, makes whole choices.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

class Choices {
public:
    explicit Choices(std::string_view bytes) : bytes_(bytes) {}

    bool used_up() const { return bytes_.empty(); }
    unsigned byte() {
        if (bytes_.empty()) return 0;
        const auto b = static_cast<unsigned char>(bytes_.front());
        bytes_.remove_prefix(1);
        return b;
    }
    // From 0 to below `bound`; 0 when it is 0.
    std::size_t below(std::size_t bound) { return bound == 0 ? 0 : byte() % bound; }
    // A whole number from `least` to `most`.
    int from(int least, int most) { return least + static_cast<int>(byte() % static_cast<unsigned>(most - least + 1)); }
    bool yes() { return (byte() & 1) != 0; }
    // Eight bytes, the first the highest.
    std::uint64_t seed() {
        std::uint64_t seed = 0;
        for (int i = 0; i < 8; ++i) seed = (seed << 8U) | byte();
        return seed;
    }

private:
    std::string_view bytes_;
};

}  // namespace fuzz
