#pragma once
// What a shuffled version must keep of the test it was made from: the same items in each
// section, with the same keys following their answers, whatever their order.
#include "paper/paper.hpp"

namespace fuzz {

// Fails unless `version` holds the items of `typed`, each with the answers and the key it has
// there: true/false statements, questions with their answers (the kept ones in their places),
// each matching section's statements and answers, completion, short-answer and essay items.
void check_same_items(const paper::Paper& typed, const paper::Paper& version);

}  // namespace fuzz
