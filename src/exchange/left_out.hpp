#pragma once
// Every line that says what an export left out and why, worded here once ("true/false 3 left
// out: it has no key"). The lines hold no user text, so they may be shown as they are; control
// puts the program's name and the file's name in front.
#include <cstddef>
#include <cstdint>
#include <string>

namespace exchange::left_out {

std::string no_true_false_key(std::size_t number);
std::string no_multiple_choice_key(std::size_t number);
std::string empty_possible_answer(std::size_t number);
// GIFT's reader takes a multiple-choice question with one answer for a short answer.
std::string one_answer_in_gift(std::size_t number);
// Moodle refuses a multiple-choice question with fewer than two answers and stops the import.
std::string one_answer_in_moodle(std::size_t number);
std::string statement_without_key(std::size_t section, std::size_t statement);
std::string empty_statement(std::size_t section);
std::string empty_matching_answer(std::size_t section);
std::string arrow_in_statement(std::size_t section);
// A matching answer holding one of the marks Moodle's GIFT reader turns into another character.
std::string gift_mark_in_matching_answer(std::size_t section);
// A matching section whose grade (points times statements) is more than Moodle's grade holds.
std::string grade_too_large(std::size_t section, std::int64_t grade);
// A completion or short-answer key that GIFT cannot hold: the item is kept as an essay.
// `kind` is "completion" or "short answer".
std::string arrow_in_key(const char* kind, std::size_t number);
std::string gift_mark_in_key(const char* kind, std::size_t number);

}  // namespace exchange::left_out
