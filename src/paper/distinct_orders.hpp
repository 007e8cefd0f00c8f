#pragma once
// How many different orders the versions of a test can print its items and answers in, so
// that no version is drawn again and again where no other order is left.
#include <cstdint>
#include <vector>

#include "paper/paper.hpp"
#include "paper/versions.hpp"

namespace paper {

// The different orders that the shuffles `what` asks for can give `typed`, counted up to `cap`
// (at most 60): any larger number gives `cap`. Items and answers with the same texts give the
// same order whichever way they are swapped. A count too high, never too low, where a
// question's own answers are shuffled too.
std::uint64_t distinct_orders(const Paper& typed, Shuffle what, std::uint64_t cap);

// The different orders of things that are equal where their values are, counted up to `cap`
// (at most 60): the orders of one part of a test, each thing named by a value of its texts.
std::uint64_t distinct_orders_of(const std::vector<std::uint64_t>& values, std::uint64_t cap);

}  // namespace paper
