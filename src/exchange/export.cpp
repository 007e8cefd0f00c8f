#include "exchange/export.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "exchange/left_out.hpp"
#include "layouts/points.hpp"
#include "text/replacement.hpp"
#include "text/utf8.hpp"

namespace exchange {
namespace {

// What neither format can hold: the C0 controls but tab and line feed (a CR is a line break
// and never gets here), and DEL.
bool unwritable_byte(unsigned char byte) { return (byte < 0x20 && byte != '\t' && byte != '\n') || byte == 0x7F; }

bool noncharacter(std::string_view character) { return character == "\xEF\xBF\xBE" || character == "\xEF\xBF\xBF"; }

std::size_t characters_in(std::string_view text) {
    std::size_t count = 0;
    for ([[maybe_unused]] const std::string_view character : text::utf8::characters(text)) ++count;
    return count;
}

// The first `count` characters of a text.
std::string_view first_characters(std::string_view text, std::size_t count) {
    std::size_t bytes = 0;
    for (const std::string_view character : text::utf8::characters(text)) {
        if (count-- == 0) break;
        bytes += character.size();
    }
    return text.substr(0, bytes);
}

// The course and a space before `rest`, the course cut so that the whole fits a name.
std::string with_course(const paper::Paper& paper, const std::string& rest) {
    if (!paper.header || is_blank(paper.header->course)) return platform_text(rest);
    const std::string course = platform_text(paper.header->course);
    const std::string tail = platform_text(rest);
    const std::size_t room = kNameMax - std::min(kNameMax, characters_in(tail) + 1);
    std::string name(first_characters(course, room));
    name += ' ';
    name += tail;
    return name;
}

// An answer's words in lower case, without the punctuation and white space around them.
std::string plain_words(std::string_view answer) {
    std::string words;
    for (const char c : answer) words += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto kept = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    const auto first = std::find_if(words.begin(), words.end(), kept);
    const auto last = std::find_if(words.rbegin(), words.rend(), kept).base();
    return first < last ? std::string(first, last) : std::string();
}

}  // namespace

std::string platform_text(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    bool after_cr = false;
    for (const std::string_view character : text::utf8::characters(bytes)) {
        const auto byte = static_cast<unsigned char>(character[0]);
        const bool lf_of_crlf = after_cr && character == "\n";
        after_cr = character == "\r";
        if (lf_of_crlf) continue;
        if (after_cr)
            out += '\n';
        else if ((character.size() == 1 && (byte >= 0x80 || unwritable_byte(byte))) || noncharacter(character))
            text::append_replacement(out);
        else
            out.append(character);
    }
    return out;
}

bool is_blank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

std::string question_name(const paper::Paper& paper, std::string_view kind, std::size_t number) {
    return with_course(paper, std::string(kind) + " " + std::to_string(number));
}

std::string directions_name(const paper::Paper& paper, std::string_view kind) {
    if (kind.empty()) return with_course(paper, std::string(kDirectionsName));
    return with_course(paper, std::string(kind) + " directions");
}

std::optional<std::string> category_path(const paper::Paper& paper) {
    if (!paper.header) return std::nullopt;
    std::string path;
    for (const std::string* part : {&paper.header->course, &paper.header->topic}) {
        if (is_blank(*part)) continue;
        if (!path.empty()) path += '/';
        std::string name = *part;
        std::replace(name.begin(), name.end(), '/', '-');
        path += name;
    }
    if (path.empty()) return std::nullopt;
    return path;
}

std::int64_t question_grade(paper::Points points) { return points > 0 ? points : 1; }

std::int64_t matching_grade(paper::Points points, std::size_t statements) {
    return layouts::points_times(question_grade(points), statements);
}

std::optional<std::string> true_false_gap(const paper::TrueFalseStatement& item, std::size_t number) {
    if (!item.key) return left_out::no_key(kReportName<paper::TrueFalseStatement>, number);
    return std::nullopt;
}

std::optional<std::string> multiple_choice_gap(const paper::MultipleChoiceQuestion& item, std::size_t number) {
    const std::string_view item_name = kReportName<paper::MultipleChoiceQuestion>;
    if (!item.right_answer()) return left_out::no_key(item_name, number);
    if (std::any_of(item.answers.begin(), item.answers.end(), is_blank))
        return left_out::empty_possible_answer(item_name, number);
    return std::nullopt;
}

std::optional<std::string> matching_gap(const paper::MatchingSection& section, std::size_t number) {
    const std::string_view item_name = kReportName<paper::MatchingSection>;
    for (std::size_t i = 0; i < section.statements.size(); ++i) {
        if (!section.match(i)) return left_out::statement_without_key(item_name, number, i + 1);
    }
    if (std::any_of(section.statements.begin(), section.statements.end(), is_blank))
        return left_out::empty_statement(item_name, number);
    if (std::any_of(section.answers.begin(), section.answers.end(), is_blank))
        return left_out::empty_matching_answer(item_name, number);
    return std::nullopt;
}

bool refers_to_the_others(std::string_view answer) {
    static const std::array<std::string_view, 8> kPhrases = {
        "all of the above", "none of the above", "both of the above", "neither of the above",
        "all of these",     "none of these",     "both of these",     "neither of these"};
    const std::string words = plain_words(answer);
    return std::find(kPhrases.begin(), kPhrases.end(), words) != kPhrases.end();
}

bool keeps_order(const paper::MultipleChoiceQuestion& item) {
    return std::any_of(item.answers.begin(), item.answers.end(),
                       [](const std::string& answer) { return refers_to_the_others(answer); });
}

std::string literal_key(std::string_view key) {
    std::string out;
    for (const char c : key) {
        if (c == '*') out += '\\';
        out += c;
    }
    return out;
}

std::optional<int> answer_box_lines(std::int16_t lines) {
    if (lines <= 0) return std::nullopt;
    if (lines <= 3) return std::max<int>(2, lines);
    return std::min(40, (lines + 4) / 5 * 5);
}

std::optional<std::string_view> usable_key(const std::optional<std::string>& key) {
    if (!key || is_blank(*key)) return std::nullopt;
    const std::string_view text(*key);
    const std::size_t first = text.find_first_not_of(" \t");
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

std::vector<std::size_t> unmatched_answers(const paper::MatchingSection& section) {
    std::vector<std::size_t> unmatched;
    for (std::size_t a = 0; a < section.answers.size(); ++a) {
        const bool used = std::any_of(section.keys.begin(), section.keys.end(),
                                      [a](const std::optional<std::size_t>& key) { return key == a; });
        if (!used) unmatched.push_back(a);
    }
    return unmatched;
}

}  // namespace exchange
