// The paper's own reading of its keys: a key that names no answer, or a statement without one,
// reads as no key, whatever the lists hold.
#include <gtest/gtest.h>

#include "paper/paper.hpp"

namespace {

TEST(PaperKeys, MultipleChoiceKeyIsOneOfTheAnswers) {
    paper::MultipleChoiceQuestion question{"q", {"a", "b"}, std::nullopt};
    EXPECT_EQ(question.right_answer(), std::nullopt);
    question.key = 1;
    EXPECT_EQ(question.right_answer(), 1U);
    question.key = 2;
    EXPECT_EQ(question.right_answer(), std::nullopt);
    question.answers.clear();
    question.key = 0;
    EXPECT_EQ(question.right_answer(), std::nullopt);
}

TEST(PaperKeys, MatchingKeysAreOnePerStatementWithinTheAnswers) {
    // Keys for fewer statements than there are, one of them past the answers.
    const paper::MatchingSection section{{"s1", "s2", "s3", "s4"}, {"a1", "a2"}, {1, 2, std::nullopt}};
    EXPECT_EQ(section.match(0), 1U);
    EXPECT_EQ(section.match(1), std::nullopt);
    EXPECT_EQ(section.match(2), std::nullopt);
    EXPECT_EQ(section.match(3), std::nullopt);
    EXPECT_EQ(section.match(4), std::nullopt);
}

}  // namespace
