#pragma once
// The answers a teacher would type to build a test, after its file's name: one line for every
// question the dialogue puts, from the header's offer to the last essay's lines, then the key
// part's points and right answers when it is asked for. Every line is at most one answer long
// and holds no line break.
#include <string>
#include <vector>

#include "paper/paper.hpp"

namespace exchange {

// `paper`'s texts are each at most one answer line long. The general directions are accepted;
// an essay question longer than a line is given as the question and its additions.
std::vector<std::string> dialogue_answers(const paper::Paper& paper, bool with_key);

}  // namespace exchange
