#include "exchange/left_out.hpp"

namespace exchange::left_out {
namespace {

std::string item(const char* kind, std::size_t number) { return std::string(kind) + " " + std::to_string(number); }

std::string question(std::size_t number, const char* why) {
    return item("multiple choice", number) + " left out: " + why;
}

std::string section(std::size_t number, const std::string& why) {
    return item("matching section", number) + " left out: " + why;
}

std::string key(const char* kind, std::size_t number, const char* why) {
    return item(kind, number) + " key left out, written as an essay question: " + why;
}

}  // namespace

std::string no_true_false_key(std::size_t number) { return item("true/false", number) + " left out: it has no key"; }
std::string no_multiple_choice_key(std::size_t number) { return question(number, "it has no key"); }
std::string empty_possible_answer(std::size_t number) {
    return question(number, "an empty possible answer, which a platform cannot show");
}
std::string one_answer_in_gift(std::size_t number) {
    return question(number, "one possible answer, which GIFT reads as a short answer");
}
std::string one_answer_in_moodle(std::size_t number) {
    return question(number, "one possible answer, and Moodle needs at least two");
}
std::string statement_without_key(std::size_t number, std::size_t statement) {
    return section(number, "statement " + std::to_string(statement) + " has no key");
}
std::string empty_statement(std::size_t number) {
    return section(number, "an empty statement, which a platform takes for an answer that matches none");
}
std::string empty_matching_answer(std::size_t number) {
    return section(number, "an empty answer, which a platform cannot show");
}
std::string arrow_in_statement(std::size_t number) {
    return section(number, "\"->\" in a statement, which GIFT cannot hold");
}
std::string gift_mark_in_matching_answer(std::size_t number) {
    return section(number, "an answer holds \"&&\" and a code that Moodle's GIFT reader turns into another character");
}
std::string grade_too_large(std::size_t number, std::int64_t grade) {
    return section(number, "its grade, " + std::to_string(grade) + ", is more than Moodle can hold (99999)");
}
std::string arrow_in_key(const char* kind, std::size_t number) {
    return key(kind, number, "\"->\" in its key, which GIFT cannot hold");
}
std::string gift_mark_in_key(const char* kind, std::size_t number) {
    return key(kind, number, "\"&&\" and a code in its key, which Moodle's GIFT reader turns into another character");
}

}  // namespace exchange::left_out
