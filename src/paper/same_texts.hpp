#pragma once
// When two items print the same: the texts (and for an essay the ruled lines) that a version
// shows of them. Two orders of a section that swap only such items print alike.
#include "paper/paper.hpp"

namespace paper {

inline bool same_texts(const TrueFalseStatement& a, const TrueFalseStatement& b) { return a.statement == b.statement; }
inline bool same_texts(const MultipleChoiceQuestion& a, const MultipleChoiceQuestion& b) {
    return a.question == b.question && a.answers == b.answers;
}
inline bool same_texts(const MatchingSection& a, const MatchingSection& b) {
    return a.statements == b.statements && a.answers == b.answers;
}
inline bool same_texts(const CompletionStatement& a, const CompletionStatement& b) {
    return a.statement == b.statement;
}
inline bool same_texts(const ShortAnswerQuestion& a, const ShortAnswerQuestion& b) { return a.question == b.question; }
inline bool same_texts(const EssayQuestion& a, const EssayQuestion& b) {
    return a.question == b.question && a.lines == b.lines;
}

}  // namespace paper
