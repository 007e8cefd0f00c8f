#pragma once
// The program's own random numbers: xoshiro256** with its state filled by SplitMix64 from one
// 64-bit seed. Both are defined here, bit for bit, so that a seed gives the same numbers, and
// with them the same shuffled versions, on every machine and with every build.
#include <array>
#include <cstdint>

namespace paper {

class Random {
public:
    explicit Random(std::uint64_t seed);

    // The next 64 random bits.
    std::uint64_t next();
    // A number from 0 to bound - 1, every one as likely as the others (draws that would favour
    // the low numbers are thrown away and drawn again). A bound of 0 or 1 gives 0.
    std::uint64_t below(std::uint64_t bound);

private:
    std::array<std::uint64_t, 4> state_;
};

}  // namespace paper
