#include "paper/random.hpp"

namespace paper {
namespace {

// One step of SplitMix64: moves `state` on and returns its mixed value.
std::uint64_t split_mix(std::uint64_t& state) {
    state += 0x9e3779b97f4a7c15U;
    std::uint64_t z = state;
    z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9U;
    z = (z ^ (z >> 27U)) * 0x94d049bb133111ebU;
    return z ^ (z >> 31U);
}

constexpr std::uint64_t rotate_left(std::uint64_t x, unsigned bits) { return (x << bits) | (x >> (64U - bits)); }

}  // namespace

Random::Random(std::uint64_t seed) {
    // SplitMix64 never gives four zeros in a row, the one state xoshiro cannot leave.
    for (std::uint64_t& word : state_) word = split_mix(seed);
}

std::uint64_t Random::next() {
    const std::uint64_t result = rotate_left(state_[1] * 5U, 7U) * 9U;
    const std::uint64_t shifted = state_[1] << 17U;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= shifted;
    state_[3] = rotate_left(state_[3], 45U);
    return result;
}

std::uint64_t Random::below(std::uint64_t bound) {
    if (bound <= 1) return 0;
    // 2^64 mod bound: the draws under it are the ones that would make the low numbers likelier.
    const std::uint64_t threshold = (0U - bound) % bound;
    for (;;) {
        const std::uint64_t draw = next();
        if (draw >= threshold) return draw % bound;
    }
}

}  // namespace paper
