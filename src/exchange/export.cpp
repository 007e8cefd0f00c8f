#include "exchange/export.hpp"

#include <algorithm>

#include "text/utf8.hpp"

namespace exchange {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

std::string course_prefix(const paper::Paper& paper) {
    if (!paper.header || is_blank(paper.header->course)) return {};
    return paper.header->course + " ";
}

}  // namespace

std::string well_formed_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const std::string_view character : text::utf8::characters(bytes)) {
        const bool malformed = character.size() == 1 && static_cast<unsigned char>(character[0]) >= 0x80;
        out.append(malformed ? kReplacement : character);
    }
    return out;
}

bool is_blank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

std::string question_name(const paper::Paper& paper, std::string_view kind, std::size_t number) {
    return course_prefix(paper) + std::string(kind) + " " + std::to_string(number);
}

std::string directions_name(const paper::Paper& paper, std::string_view kind) {
    if (kind.empty()) return course_prefix(paper) + std::string(kDirectionsName);
    return course_prefix(paper) + std::string(kind) + " directions";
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

int question_grade(paper::Points points) { return points > 0 ? points : 1; }

std::optional<std::string> true_false_gap(const paper::TrueFalseStatement& item, std::size_t number) {
    if (!item.key)
        return std::string(kReportName<paper::TrueFalseStatement>) + " " + std::to_string(number) +
               " left out: it has no key";
    return std::nullopt;
}

std::optional<std::string> multiple_choice_gap(const paper::MultipleChoiceQuestion& item, std::size_t number) {
    const std::string name =
        std::string(kReportName<paper::MultipleChoiceQuestion>) + " " + std::to_string(number) + " left out: ";
    if (!item.right_answer()) return name + "it has no key";
    if (std::any_of(item.answers.begin(), item.answers.end(), is_blank))
        return name + "an empty possible answer, which a platform cannot show";
    return std::nullopt;
}

std::optional<std::string> matching_gap(const paper::MatchingSection& section, std::size_t number) {
    const std::string name =
        std::string(kReportName<paper::MatchingSection>) + " " + std::to_string(number) + " left out: ";
    for (std::size_t i = 0; i < section.statements.size(); ++i) {
        if (!section.match(i)) return name + "statement " + std::to_string(i + 1) + " has no key";
    }
    if (std::any_of(section.statements.begin(), section.statements.end(), is_blank))
        return name + "an empty statement, which a platform takes for an answer that matches none";
    if (std::any_of(section.answers.begin(), section.answers.end(), is_blank))
        return name + "an empty answer, which a platform cannot show";
    return std::nullopt;
}

std::optional<std::string_view> usable_key(const std::optional<std::string>& key) {
    if (!key || is_blank(*key)) return std::nullopt;
    return std::string_view(*key);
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
