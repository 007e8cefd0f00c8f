#include "exchange/left_out.hpp"

namespace exchange::left_out {
namespace {

std::string left_out(std::string_view item, std::size_t number, std::string_view why) {
    std::string line(item);
    line.append(" ").append(std::to_string(number)).append(" left out: ").append(why);
    return line;
}

std::string key_left_out(std::string_view item, std::size_t number, std::string_view why) {
    std::string line(item);
    line.append(" ").append(std::to_string(number)).append(" key left out, written as an essay question: ").append(why);
    return line;
}

}  // namespace

std::string no_key(std::string_view item, std::size_t number) { return left_out(item, number, "it has no key"); }
std::string empty_possible_answer(std::string_view item, std::size_t number) {
    return left_out(item, number, "an empty possible answer, which a platform cannot show");
}
std::string one_answer_in_gift(std::string_view item, std::size_t number) {
    return left_out(item, number, "one possible answer, which GIFT reads as a short answer");
}
std::string one_answer_in_moodle(std::string_view item, std::size_t number) {
    return left_out(item, number, "one possible answer, and Moodle needs at least two");
}
std::string statement_without_key(std::string_view item, std::size_t number, std::size_t statement) {
    return left_out(item, number, "statement " + std::to_string(statement) + " has no key");
}
std::string empty_statement(std::string_view item, std::size_t number) {
    return left_out(item, number, "an empty statement, which a platform takes for an answer that matches none");
}
std::string empty_matching_answer(std::string_view item, std::size_t number) {
    return left_out(item, number, "an empty answer, which a platform cannot show");
}
std::string arrow_in_statement(std::string_view item, std::size_t number) {
    return left_out(item, number, "\"->\" in a statement, which GIFT cannot hold");
}
std::string gift_mark_in_matching_answer(std::string_view item, std::size_t number) {
    return left_out(item, number,
                    "an answer holds \"&&\" and a code that Moodle's GIFT reader turns into another character");
}
std::string grade_too_large(std::string_view item, std::size_t number, std::int64_t grade) {
    return left_out(item, number, "its grade, " + std::to_string(grade) + ", is more than Moodle can hold (99999)");
}
std::string arrow_in_key(std::string_view item, std::size_t number) {
    return key_left_out(item, number, "\"->\" in its key, which GIFT cannot hold");
}
std::string gift_mark_in_key(std::string_view item, std::size_t number) {
    return key_left_out(item, number,
                        "\"&&\" and a code in its key, which Moodle's GIFT reader turns into another character");
}

}  // namespace exchange::left_out
