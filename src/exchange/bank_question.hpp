#pragma once
// A question bank as its readers find it (gift_reader.hpp, moodle_xml_reader.hpp): each
// question with its kind and its texts already made plain (HTML taken apart, escapes undone,
// line breaks made spaces), before it is fitted to the kinds of a paper test
// (bank_paper.hpp).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace exchange {

enum class BankKind : std::uint8_t {
    true_false,
    multiple_choice,  // also one with several right answers, which bank_paper leaves out
    matching,
    short_answer,
    essay,
    other,  // a kind a paper test has no place for (numerical, cloze, ...): `other_kind` names it
};

struct BankAnswer {
    std::string text;
    double percent = 0;  // the share of the grade it earns: 100 for a right answer
};

// A pair of a matching question; an answer without a statement is an extra answer.
struct BankPair {
    std::string statement;
    std::string answer;
};

struct BankQuestion {
    BankKind kind = BankKind::other;
    std::string other_kind;  // for BankKind::other: "numerical", "cloze", ...
    std::string name;        // its own, else the start of its text
    std::string text;        // the question's text; for one with a blank, the text before it
    // The blank of a missing-word or completion question, and the text after it, when the text
    // shows one.
    bool blank = false;
    std::string after_blank;
    std::vector<BankAnswer> answers;  // multiple choice and short answer
    std::vector<BankPair> pairs;      // matching
    std::optional<bool> truth;        // true/false
    std::optional<double> grade;      // its points, when the format holds them
    std::optional<int> lines;         // an essay's lines for the answer
    std::string key;                  // an essay's grader information or general feedback
    // What the reader could not carry into the texts ("a picture left out of its text").
    std::vector<std::string> losses;
};

struct BankQuestions {
    std::optional<std::string> category;  // the first category, as its path stands
    std::vector<BankQuestion> questions;  // in the bank's order; descriptions are not kept
};

// Why a bank cannot be read, and the line of the file where that shows.
struct BankError {
    std::uint64_t line = 0;
    std::string what;  // may hold bytes of the file (an element's name): shown safely
};

struct BankRead {
    BankQuestions bank;
    std::optional<BankError> error;
};

}  // namespace exchange
