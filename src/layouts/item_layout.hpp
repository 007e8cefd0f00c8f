#pragma once
// The test file's layout, one item at a time. The section writers call these as the dialogue
// goes, so the file is written while the teacher types; render_test() calls the same functions
// over a whole paper. Each writes to a byte sink with write(pieces...) and
// write_line(pieces...), the second ending the line; a piece is anything that reads as a
// std::string_view (item numbers come as their decimal digits), and the pieces are handed on
// as they are, so a sink can copy them as cheaply as it knows how.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "layouts/labels.hpp"

namespace layouts {

inline constexpr std::string_view kSpacerLine = " ";
inline constexpr std::string_view kRuledLine = "_____________________________________________________________________";
static_assert(kRuledLine.size() == 69);
// The blank behind a completion statement, with its full stop.
inline constexpr std::string_view kCompletionBlank = " ______________________.";

// Header and general directions.

// The course title, 68 spaces and the date on one line, the topic under it, two spacer lines.
template <class Sink, class Piece>
void write_header(Sink& sink, const Piece& title, const Piece& topic, const Piece& date) {
    constexpr std::string_view kBetween = "                                                                    ";
    static_assert(kBetween.size() == 68);
    sink.write(title, kBetween);
    sink.write_line(date);
    sink.write_line(topic);
    sink.write_line(kSpacerLine);
    sink.write_line(kSpacerLine);
}

// The direction line as it stands, then a line of two spaces.
template <class Sink>
void write_general_directions(Sink& sink, std::string_view directions) {
    sink.write_line(directions);
    sink.write_line("  ");
}

// A section's direction line, then a spacer line.
template <class Sink>
void write_direction_line(Sink& sink, std::string_view directions) {
    sink.write_line(directions);
    sink.write_line(kSpacerLine);
}

// True/false: each statement numbered behind the answer blank, then a spacer line. Inlined
// where it is called: a section of many statements goes through it once a statement.
template <class Sink, class Digits, class Piece>
[[gnu::always_inline]] inline void write_true_false_statement(Sink& sink, const Digits& number,
                                                              const Piece& statement) {
    sink.write_line(" _____________ ", number, ". ", statement);
    sink.write_line(kSpacerLine);
}

// Multiple choice. The question after its gap line, then a spacer line.
template <class Sink, class Digits, class Piece>
void write_choice_question(Sink& sink, const Digits& number, const Piece& question) {
    sink.write_line("   ");
    sink.write(number, ". ");
    sink.write_line(question);
    sink.write_line(kSpacerLine);
}

// A possible answer, by its number within the question (from 1): label, ". ", the answer in a
// field of five characters (a longer one whole) and three spaces; a full row of three closes
// with four more spaces.
template <class Sink, class Piece>
void write_possible_answer(Sink& sink, std::int64_t number, const Piece& answer) {
    constexpr std::string_view kField = "     ";
    const std::string_view text(answer);
    const std::string_view padding = kField.substr(0, kField.size() - std::min(kField.size(), text.size()));
    sink.write(choice_label(static_cast<std::size_t>(number)), ". ", padding);
    sink.write(answer, "   ");
    if (number % 3 == 0) sink.write_line("    ");
}

// The line that closes a question's last row of answers (or stands as a spacer line), written
// before every asking of whether another question follows.
template <class Sink>
void write_choice_question_end(Sink& sink) {
    sink.write_line(kSpacerLine);
}

// Matching. The head of one section of `sections`, numbered when there are several.
template <class Sink, class Digits>
void write_matching_head(Sink& sink, std::string_view directions, bool numbered, const Digits& section) {
    sink.write_line("  ");
    if (numbered) sink.write_line("Section ", section, ":");
    sink.write_line(directions);
    sink.write_line(kSpacerLine);
    sink.write_line(kSpacerLine);
}

namespace detail {
inline constexpr std::string_view kBetweenColumns = "                                    ";
inline constexpr std::string_view kAnswerOnlyIndent = "                                                    ";
static_assert(kBetweenColumns.size() == 36 && kAnswerOnlyIndent.size() == 52);

template <class Sink, class Piece>
void write_matching_answer(Sink& sink, std::int64_t number, const Piece& answer) {
    sink.write(matching_label(static_cast<std::size_t>(number)), ". ");
    sink.write_line(answer);
}
}  // namespace detail

// A line of both columns: the numbered statement, 36 spaces, the labelled answer.
template <class Sink, class Digits, class Piece>
void write_matching_pair(Sink& sink, const Digits& statement_number, const Piece& statement, std::int64_t answer_number,
                         const Piece& answer) {
    sink.write(statement_number, ". ");
    sink.write(statement, detail::kBetweenColumns);
    detail::write_matching_answer(sink, answer_number, answer);
}

// A statement after the answers have ended.
template <class Sink, class Digits, class Piece>
void write_matching_statement(Sink& sink, const Digits& number, const Piece& statement) {
    sink.write(number, ". ");
    sink.write_line(statement, "     ");
}

// An answer after the statements have ended.
template <class Sink, class Piece>
void write_matching_answer_alone(Sink& sink, std::int64_t number, const Piece& answer) {
    sink.write(detail::kAnswerOnlyIndent);
    detail::write_matching_answer(sink, number, answer);
}

// Completion and short answer: a spacer line, the direction line, a spacer line.
template <class Sink>
void write_spaced_direction_line(Sink& sink, std::string_view directions) {
    sink.write_line(kSpacerLine);
    write_direction_line(sink, directions);
}

// A completion statement after its gap line, ending in the blank to fill in.
template <class Sink, class Digits, class Piece>
void write_completion_statement(Sink& sink, const Digits& number, const Piece& statement) {
    sink.write_line("  ");
    sink.write(number, ". ");
    sink.write(statement);
    sink.write_line(kCompletionBlank);
}

// A short-answer question, then four spacer lines of room for the answer.
template <class Sink, class Digits, class Piece>
void write_short_answer_question(Sink& sink, const Digits& number, const Piece& question) {
    sink.write(number, ". ");
    sink.write_line(question);
    for (int i = 0; i < 4; ++i) sink.write_line(kSpacerLine);
}

// Essay: an empty line, then the question line begun: its number when the questions are
// numbered, the direction text, a space and the question. Additions go on the same line, as
// they are typed (write(addition)); end_essay_question closes it.
template <class Sink, class Digits, class Piece>
void begin_essay_question(Sink& sink, bool numbered, const Digits& number, std::string_view directions,
                          const Piece& question) {
    sink.write_line();
    if (numbered) sink.write(number, ". ");
    sink.write(directions, " ");
    sink.write(question);
}

// One space ends the question line.
template <class Sink>
void end_essay_question(Sink& sink) {
    sink.write_line(kSpacerLine);
}

// The ruled lines for the answer; none for a count of 0 or below.
template <class Sink>
void write_ruled_lines(Sink& sink, std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) sink.write_line(kRuledLine);
}

}  // namespace layouts
