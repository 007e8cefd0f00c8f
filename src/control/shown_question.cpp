#include "control/shown_question.hpp"

#include <vector>

namespace control {
namespace {

std::string_view trimmed(std::string_view row) {
    const std::size_t first = row.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return row.substr(first, row.find_last_not_of(' ') - first + 1);
}

// A row that ends in the prompt marker, " > ", as every prompt does.
bool prompt_row(std::string_view row) {
    const std::string_view text = trimmed(row);
    return text == ">" || text.ends_with(" >");
}

std::string_view without_marker(std::string_view row) {
    std::string_view text = trimmed(row);
    if (text.ends_with('>')) text.remove_suffix(1);
    return trimmed(text);
}

}  // namespace

ShownQuestion question_shown(std::string_view shown) {
    std::vector<std::string_view> rows;
    for (std::size_t start = 0;;) {
        const std::size_t end = shown.find('\n', start);
        rows.push_back(shown.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    ShownQuestion question;
    std::size_t first = 0;
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        if (!prompt_row(rows[i])) continue;
        first = i + 1;
        question.after_a_prompt = true;
    }
    rows.back() = without_marker(rows.back());
    for (std::size_t i = first; i < rows.size(); ++i) {
        const std::string_view row = trimmed(rows[i]);
        if (row.empty()) continue;
        if (!question.text.empty()) question.text += " / ";
        question.text += row;
    }
    return question;
}

}  // namespace control
