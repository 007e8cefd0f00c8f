#pragma once
// A test held as data: what the teacher typed, section by section in the order of the offers,
// and what the key part added (right answers, points). The section writers fill it as they
// collect; every output that is not the test file itself (the key file, versions, the print
// view, the exports) is rendered from it. It holds no layout: the layouts room lays it out.
//
// Texts are kept as typed, byte for byte. Indexes into a list of answers count from 0; the
// label an answer gets in a layout is that layout's business.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace paper {

// Points for each item of a kind, as the key part asked them; 0 shows none.
using Points = std::int16_t;

struct Header {
    std::string course;  // "Title of course"
    std::string topic;   // "Test topic"
    std::string date;    // "Date information"
};

struct TrueFalseStatement {
    std::string statement;
    std::optional<bool> key;  // true for True; none when the key part left it without
};

struct MultipleChoiceQuestion {
    std::string question;
    std::vector<std::string> answers;  // the possible answers in the order typed; may be empty
    std::optional<std::size_t> key;    // index of the right answer in `answers`

    // The index of the right answer: none when the key is missing or names no answer. Every
    // rendering reads the key through this, so that it is checked in one place.
    std::optional<std::size_t> right_answer() const;
};

// One matching section: the two columns as typed, and for each statement the answer that
// matches it.
struct MatchingSection {
    std::vector<std::string> statements;           // at least two in a typed section
    std::vector<std::string> answers;              // at least two in a typed section
    std::vector<std::optional<std::size_t>> keys;  // one per statement: index into `answers`

    // The index into `answers` of the answer that matches statement `statement`: none when the
    // keys give it none or one that is no answer. Every rendering reads the keys through this.
    std::optional<std::size_t> match(std::size_t statement) const;
};

struct CompletionStatement {
    std::string statement;           // the text before the blank
    std::optional<std::string> key;  // the word or phrase that fills the blank
};

struct ShortAnswerQuestion {
    std::string question;
    std::optional<std::string> key;
};

struct EssayQuestion {
    std::string question;            // the question and every addition, joined as typed
    std::int16_t lines = 0;          // ruled lines for the answer; none when 0 or below
    std::optional<std::string> key;  // what a good answer should say
};

// A kind of section as the test holds it: its direction line, as the directions file gave it,
// and its items in the order typed. A section that was declined is absent.
template <typename Item>
struct Section {
    std::string directions;
    std::vector<Item> items;
    Points points = 0;  // per item (per statement, for matching)
};

// The kinds of section, each with everything that differs by kind, are listed in kinds.hpp:
// a new kind's member goes here and its row there.
struct Paper {
    std::optional<Header> header;
    std::optional<std::string> general_directions;
    std::optional<Section<TrueFalseStatement>> true_false;
    std::optional<Section<MultipleChoiceQuestion>> multiple_choice;
    // All matching sections share the one direction line and one figure of points; a count of
    // 0 or less leaves the section present with no items, and the test file shows nothing.
    std::optional<Section<MatchingSection>> matching;
    std::optional<Section<CompletionStatement>> completion;
    std::optional<Section<ShortAnswerQuestion>> short_answer;
    std::optional<Section<EssayQuestion>> essay;

    // Set on a version made from the typed test: 'A', 'B', ...
    std::optional<char> version;
    // The seed the versions were shuffled with, when versions were asked for.
    std::optional<std::uint64_t> seed;
};

// True when the test holds at least one item of any kind (the header and the general
// directions are no items).
bool has_items(const Paper& paper);

}  // namespace paper
