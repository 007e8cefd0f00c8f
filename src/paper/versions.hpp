#pragma once
// Versions of a test: the same sections with the same directions, their items, and the possible
// answers of each question and matching section, in other orders. Keys follow their items and
// answers, so a version's key points at the same answer texts as the typed test's.
#include <cstdint>
#include <string_view>
#include <vector>

#include "paper/paper.hpp"
#include "paper/random.hpp"

namespace paper {

// What a version shuffles.
enum class Shuffle {
    items,    // the order of the items of each section (and of each matching section's statements)
    answers,  // the possible answers of each question and each matching section's right column
    all,      // both
};

// True for a possible answer that keeps its place when the answers of its question are
// shuffled: one that starts with "all of the above" or "none of the above", in any case.
bool keeps_its_place(std::string_view answer);

// One version of `typed`, lettered `letter`, with the shuffles `what` asks for drawn from
// `random`. The header, the general directions and every direction text stay as they are; the
// matching sections keep their order.
Paper make_version(const Paper& typed, char letter, Shuffle what, Random& random);

// `count` versions of `typed` (at most 26), lettered from A, drawn from one stream of `seed`.
// A version that repeats the typed order or an earlier version's is drawn anew (a bounded
// number of times) while another order is left, so that versions differ wherever the test has
// enough items and answers. Each holds the seed.
std::vector<Paper> make_versions(const Paper& typed, int count, Shuffle what, std::uint64_t seed);

// True when two papers of the same test print their items and answers in the same order.
bool same_order(const Paper& a, const Paper& b);

}  // namespace paper
