#include "layouts/export.hpp"

#include <algorithm>

namespace layouts {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Length of the well-formed UTF-8 character at the start of `s`, 0 when its first byte starts
// none (a stray continuation byte, an overlong or surrogate form, a cut-off sequence).
std::size_t character_length(std::string_view s) {
    const auto lead = static_cast<unsigned char>(s[0]);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
    if (length == 0 || length > s.size()) return 0;
    const auto second = static_cast<unsigned char>(s[1]);
    if (second < low || second > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0;
    return length;
}

std::string course_prefix(const paper::Paper& paper) {
    if (!paper.header || is_blank(paper.header->course)) return {};
    return paper.header->course + " ";
}

}  // namespace

std::string well_formed_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t length = character_length(bytes);
        out.append(length == 0 ? kReplacement : bytes.substr(0, length));
        bytes.remove_prefix(std::max<std::size_t>(length, 1));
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
        // Done on a copy of each part before joining, so that the only "/" left is the one between
        // them: "AC/DC" and "Circuits" give "AC-DC/Circuits".
        std::replace(name.begin(), name.end(), '/', '-');
        path += name;
    }
    if (path.empty()) return std::nullopt;
    return path;
}

int question_grade(paper::Points points) { return points > 0 ? points : 1; }

std::optional<std::string> true_false_gap(const paper::TrueFalseStatement& item, std::size_t number) {
    if (!item.key) return "true/false " + std::to_string(number) + " left out: it has no key";
    return std::nullopt;
}

std::optional<std::string> multiple_choice_gap(const paper::MultipleChoiceQuestion& item, std::size_t number) {
    const std::string name = "multiple choice " + std::to_string(number) + " left out: ";
    // Keys count from 0, so with four answers a key of 4 is as good as none. An item without
    // answers always ends here too, whatever its key.
    if (!item.key || *item.key >= item.answers.size()) return name + "it has no key";
    if (std::any_of(item.answers.begin(), item.answers.end(), is_blank))
        return name + "an empty possible answer, which a platform cannot show";
    return std::nullopt;
}

std::optional<std::string> matching_gap(const paper::MatchingSection& section, std::size_t number) {
    const std::string name = "matching section " + std::to_string(number) + " left out: ";
    for (std::size_t i = 0; i < section.statements.size(); ++i) {
        // The keys may be fewer than the statements, so the index is tested before the key is
        // read.
        const bool keyed = i < section.keys.size() && section.keys[i] && *section.keys[i] < section.answers.size();
        if (!keyed) return name + "statement " + std::to_string(i + 1) + " has no key";
    }
    if (std::any_of(section.statements.begin(), section.statements.end(), is_blank))
        return name + "an empty statement, which a platform takes for an answer that matches none";
    if (std::any_of(section.answers.begin(), section.answers.end(), is_blank))
        return name + "an empty answer, which a platform cannot show";
    return std::nullopt;
}

// The view points into the caller's string, which must outlive it.
std::optional<std::string_view> usable_key(const std::optional<std::string>& key) {
    if (!key || is_blank(*key)) return std::nullopt;
    return std::string_view(*key);
}

std::vector<std::size_t> unmatched_answers(const paper::MatchingSection& section) {
    std::vector<std::size_t> unmatched;
    for (std::size_t a = 0; a < section.answers.size(); ++a) {
        // An empty key equals no index, so a statement without one uses up no answer: keys 2,
        // none, 0 over four answers leave 1 and 3.
        const bool used = std::any_of(section.keys.begin(), section.keys.end(),
                                      [a](const std::optional<std::size_t>& key) { return key == a; });
        if (!used) unmatched.push_back(a);
    }
    return unmatched;
}

}  // namespace layouts
