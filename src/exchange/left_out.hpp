#pragma once
// Every line that says what an export left out and why ("true/false 3 left out: it has no
// key"), worded here once. `item` is the kind's name in these lines, from the table of kinds
// (kReportName in export.hpp). The lines hold no user text, so they may be shown as they are;
// control puts the program's name and the file's name in front.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace exchange::left_out {

// A true/false or multiple-choice item without its key.
std::string no_key(std::string_view item, std::size_t number);
std::string empty_possible_answer(std::string_view item, std::size_t number);
// GIFT's reader takes a multiple-choice question with one answer for a short answer.
std::string one_answer_in_gift(std::string_view item, std::size_t number);
// Moodle refuses a multiple-choice question with fewer than two answers and stops the import.
std::string one_answer_in_moodle(std::string_view item, std::size_t number);
std::string statement_without_key(std::string_view item, std::size_t number, std::size_t statement);
std::string empty_statement(std::string_view item, std::size_t number);
std::string empty_matching_answer(std::string_view item, std::size_t number);
std::string arrow_in_statement(std::string_view item, std::size_t number);
// A matching answer holding one of the marks Moodle's GIFT reader turns into another character.
std::string gift_mark_in_matching_answer(std::string_view item, std::size_t number);
// A matching section whose grade (points times statements) is more than Moodle's grade holds.
std::string grade_too_large(std::string_view item, std::size_t number, std::int64_t grade);
// A completion or short-answer key that GIFT cannot hold: the item is kept as an essay.
std::string arrow_in_key(std::string_view item, std::size_t number);
std::string gift_mark_in_key(std::string_view item, std::size_t number);

}  // namespace exchange::left_out
