#pragma once
// Versions of a test: the same sections with the same directions, their items, and the possible
// answers of each question and matching section, in other orders. Keys follow their items and
// answers, so a version's key points at the same answer texts as the typed test's.
#include <cstdint>
#include <memory>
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

// The versions of one typed test, drawn one at a time from one stream of a seed, so that a run
// holds one version however many it writes. Each version holds the seed and is lettered from A.
//
// A version that repeats the typed order or an earlier version's is drawn anew (a bounded
// number of times) while another order is left. So is each part of it that can take another
// order: a section's items, a question's answers, a matching section's either column; where a
// part has enough orders, no two versions print it alike.
class VersionDrawer {
public:
    VersionDrawer(const Paper& typed, Shuffle what, std::uint64_t seed);
    ~VersionDrawer();
    VersionDrawer(const VersionDrawer&) = delete;
    VersionDrawer& operator=(const VersionDrawer&) = delete;

    // The next version (at most 26 are drawn).
    Paper next();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// `count` versions of `typed` (at most 26), as a VersionDrawer draws them.
std::vector<Paper> make_versions(const Paper& typed, int count, Shuffle what, std::uint64_t seed);

// True when two papers of the same test print their items and answers in the same order.
bool same_order(const Paper& a, const Paper& b);

}  // namespace paper
