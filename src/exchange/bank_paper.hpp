#pragma once
// A question bank fitted to a paper test: each question that has a kind here becomes an item
// of that kind, in the bank's order within its kind; what cannot be carried is left out or
// cut, and said. The header comes from the bank's first category, its last two parts.
#include <string>
#include <vector>

#include "exchange/bank_question.hpp"
#include "paper/paper.hpp"

namespace exchange {

// A question the paper could not take whole, for a line on standard error.
struct BankNote {
    std::string question;  // its name, as the bank gives it
    std::string kind;      // "numerical", "true/false", ...
    std::string what;      // "left out: no such kind here"; no user text
};

struct BankTest {
    paper::Paper paper;  // every item with its key, each kind with its points; no direction texts
    std::vector<BankNote> notes;
};

// The lines an essay question gets when the bank says none.
inline constexpr int kDefaultEssayLines = 10;

// `with_key`: the key part is answered, so the points and keys are said where they are lost.
BankTest bank_test(const BankQuestions& bank, bool with_key);

}  // namespace exchange
