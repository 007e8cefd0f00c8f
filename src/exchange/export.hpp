#pragma once
// What the learning-platform exports (GIFT, Moodle XML) share: the bytes of the file, the items
// they could not write, and the rules both follow for names, categories, points and the items
// a platform cannot take.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "paper/kinds.hpp"
#include "paper/paper.hpp"

namespace exchange {

struct Export {
    std::string bytes;
    // One line each, naming an item that was left out and why ("true/false 3 left out: it has
    // no key"); no user text, so it may be shown as it is.
    std::vector<std::string> left_out;
};

// A kind of question as the exports name it ("Biology 101 T/F 1"), from the table of kinds,
// and as the left-out lines name it ("true/false 3 left out").
template <typename Item>
inline constexpr std::string_view kKindName = paper::kind_of<Item>().export_name;
template <typename Item>
inline constexpr std::string_view kReportName = paper::kind_of<Item>().report_name;
inline constexpr std::string_view kDirectionsName = "Directions";

// A user's text as both formats hold it: UTF-8 (a byte that starts no character becomes
// U+FFFD), U+FFFD also for what neither format can hold (NUL and the other C0 controls but tab
// and line feed, DEL, U+FFFE, U+FFFF), and every line break (CR LF, CR, LF) one line feed.
std::string platform_text(std::string_view bytes);

// Nothing but spaces and tabs, or nothing at all: a platform keeps no such text.
bool is_blank(std::string_view text);

// The most characters of a question's name that Moodle keeps.
inline constexpr std::size_t kNameMax = 255;

// A question's name: the course, when the test has one, then the kind and the number
// ("Biology 101 T/F 1"; "T/F 1" without a course), as platform_text gives it. A course too
// long for the name to fit kNameMax characters is cut so that the kind and number still do.
std::string question_name(const paper::Paper& paper, std::string_view kind, std::size_t number);
// A direction line's name: "Biology 101 T/F directions", or "Biology 101 Directions" for the
// general directions (kind empty).
std::string directions_name(const paper::Paper& paper, std::string_view kind);

// The category the questions go in: the course and the topic that are not blank, joined by
// "/", with every "/" inside them made a "-" (a platform starts a subcategory at each "/").
// None without a header or when both are blank.
std::optional<std::string> category_path(const paper::Paper& paper);

// The grade of one question from the points the key gives each item: 1 when it gives none.
std::int64_t question_grade(paper::Points points);
// A matching section's grade: one question's grade for each statement.
std::int64_t matching_grade(paper::Points points, std::size_t statements);
// The largest grade Moodle stores (its column holds less than 100000).
inline constexpr std::int64_t kLargestGrade = 99999;

// Why a question of these kinds cannot be written, or none when it can.
std::optional<std::string> true_false_gap(const paper::TrueFalseStatement& item, std::size_t number);
std::optional<std::string> multiple_choice_gap(const paper::MultipleChoiceQuestion& item, std::size_t number);
std::optional<std::string> matching_gap(const paper::MatchingSection& section, std::size_t number);

// Whether an answer speaks of the others ("All of the above", "None of these") and so must
// keep its place when a quiz shuffles the answers.
bool refers_to_the_others(std::string_view answer);
bool keeps_order(const paper::MultipleChoiceQuestion& item);

// A completion or short-answer key as Moodle matches it: "*" is Moodle's wildcard, so each
// is written "\*" and the key matches only itself.
std::string literal_key(std::string_view key);

// An essay's answer box: the smallest size Moodle offers (2, 3, 5, 10 ... 40 lines) that is at
// least the lines asked for, 40 when more are asked; none (Moodle's default) for 0.
std::optional<int> answer_box_lines(std::int16_t lines);

// The key of a completion, short-answer or essay item without the spaces around it, when it
// has one that is not blank: without it a completion or short-answer item is written as an
// essay question.
std::optional<std::string_view> usable_key(const std::optional<std::string>& key);

// The answers of a matching section that match no statement, by their index, in order.
std::vector<std::size_t> unmatched_answers(const paper::MatchingSection& section);

}  // namespace exchange
