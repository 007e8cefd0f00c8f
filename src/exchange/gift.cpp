#include "exchange/gift.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "layouts/item_layout.hpp"

namespace exchange {
namespace {

bool holds_arrow(std::string_view text) { return text.find("->") != std::string_view::npos; }

// A user's text as GIFT text: each of GIFT's special characters behind a backslash, a line
// break as GIFT's own "\n", and UTF-8 throughout.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : well_formed_utf8(text)) {
        switch (c) {
            case '~':
            case '=':
            case '#':
            case '{':
            case '}':
            case ':':
            case '\\': out.append({'\\', c}); break;
            case '\r':
            case '\n': out += "\\n"; break;
            default: out += c;
        }
    }
    return out;
}

// A question's own text, marked plain so that a typed "<b>" shows as typed; nothing when it is
// blank, since a format mark needs a text behind it.
std::string question_text(std::string_view text) {
    if (is_blank(text)) return {};
    return "[plain]" + escaped(text);
}

// An answer or a feedback text. Where it would begin with "[" (read as a format mark) or "%"
// (read as a weight), a plain-text mark goes first.
std::string answer_text(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    const bool marked = first != std::string_view::npos && (text[first] == '[' || text[first] == '%');
    return (marked ? "[plain]" : "") + escaped(text);
}

// The one line of a category: its path as it is, only a line break made a space.
std::string category_line(std::string path) {
    for (char& c : path)
        if (c == '\r' || c == '\n') c = ' ';
    return "$CATEGORY: " + well_formed_utf8(path) + "\n";
}

class GiftWriter {
public:
    explicit GiftWriter(const paper::Paper& paper) : paper_(paper) {}

    Export write() {
        if (const auto path = category_path(paper_)) block(category_line(*path));
        if (paper_.general_directions) description("", *paper_.general_directions);
        paper::for_each_section(paper_, [this](const auto& section) { write_section(section); });
        return std::move(export_);
    }

private:
    // A paragraph of its own: a blank line before every one but the first.
    void block(const std::string& lines) {
        if (!export_.bytes.empty()) export_.bytes += '\n';
        export_.bytes += lines;
    }

    std::string named(std::string_view kind, std::size_t number) const {
        return "::" + escaped(question_name(paper_, kind, number)) + "::";
    }

    // A direction line as a description item; nothing when it is blank.
    std::string description_block(std::string_view kind, const std::string& directions) const {
        if (is_blank(directions)) return {};
        return "::" + escaped(directions_name(paper_, kind)) + "::" + question_text(directions) + "\n";
    }

    void description(std::string_view kind, const std::string& directions) {
        if (std::string lines = description_block(kind, directions); !lines.empty()) block(lines);
    }

    // A section's direction line goes before its first question, so that a section whose
    // items were all left out leaves no description behind.
    template <typename Item>
    bool starts(const paper::Section<Item>& section, std::string_view kind) {
        pending_directions_ = section.items.empty() ? std::string() : description_block(kind, section.directions);
        return !section.items.empty();
    }

    void question(const std::string& lines) {
        if (!pending_directions_.empty()) block(std::exchange(pending_directions_, {}));
        block(lines);
    }

    void write_section(const paper::Section<paper::TrueFalseStatement>& section) {
        if (!starts(section, kKindName<paper::TrueFalseStatement>)) return;
        for (std::size_t i = 0; i < section.items.size(); ++i) {
            const auto& item = section.items[i];
            if (const auto gap = true_false_gap(item, i + 1)) {
                export_.left_out.push_back(*gap);
                continue;
            }
            question(named(kKindName<paper::TrueFalseStatement>, i + 1) + question_text(item.statement) +
                     (*item.key ? " {T}\n" : " {F}\n"));
        }
    }

    void write_section(const paper::Section<paper::MultipleChoiceQuestion>& section) {
        if (!starts(section, kKindName<paper::MultipleChoiceQuestion>)) return;
        for (std::size_t i = 0; i < section.items.size(); ++i) {
            const auto& item = section.items[i];
            if (const auto gap = multiple_choice_gap(item, i + 1)) {
                export_.left_out.push_back(*gap);
                continue;
            }
            if (item.answers.size() < 2) {
                // With no wrong answer beside it, GIFT's reader takes the right one for a short answer.
                export_.left_out.push_back(std::string(kReportName<paper::MultipleChoiceQuestion>) + " " +
                                           std::to_string(i + 1) +
                                           " left out: one possible answer, which GIFT reads as a short answer");
                continue;
            }
            std::string lines =
                named(kKindName<paper::MultipleChoiceQuestion>, i + 1) + question_text(item.question) + " {\n";
            for (std::size_t a = 0; a < item.answers.size(); ++a)
                lines.append(a == item.right_answer() ? "=" : "~").append(answer_text(item.answers[a])).append("\n");
            question(lines + "}\n");
        }
    }

    void write_section(const paper::Section<paper::MatchingSection>& matching) {
        if (!starts(matching, kKindName<paper::MatchingSection>)) return;
        for (std::size_t i = 0; i < matching.items.size(); ++i) {
            const auto& section = matching.items[i];
            if (auto gap = matching_gap(section, i + 1)) {
                export_.left_out.push_back(*gap);
                continue;
            }
            if (arrow_in_statement(section)) {
                export_.left_out.push_back(std::string(kReportName<paper::MatchingSection>) + " " +
                                           std::to_string(i + 1) +
                                           " left out: \"->\" in a statement, which GIFT cannot hold");
                continue;
            }
            std::string lines =
                named(kKindName<paper::MatchingSection>, i + 1) + question_text(matching.directions) + " {\n";
            for (std::size_t s = 0; s < section.statements.size(); ++s) {
                lines.append("=").append(answer_text(section.statements[s])).append(" -> ");
                lines.append(escaped(section.answers[*section.match(s)])).append("\n");
            }
            for (const std::size_t a : unmatched_answers(section))
                lines.append("= -> ").append(escaped(section.answers[a])).append("\n");
            question(lines + "}\n");
        }
    }

    static bool arrow_in_statement(const paper::MatchingSection& section) {
        for (const std::string& statement : section.statements)
            if (holds_arrow(statement)) return true;
        return false;
    }

    // A key of a missing-word or short-answer question: none when there is none, or when it
    // holds "->", which would make GIFT's reader take the question for a matching one (the item
    // is then an essay question, and the report says so).
    std::optional<std::string_view> gift_key(const std::optional<std::string>& key, std::string_view kind,
                                             std::size_t number) {
        const auto usable = usable_key(key);
        if (!usable || !holds_arrow(*usable)) return usable;
        export_.left_out.push_back(std::string(kind) + " " + std::to_string(number) +
                                   " key left out, written as an essay question: \"->\" in its key, which GIFT "
                                   "cannot hold");
        return std::nullopt;
    }

    void write_section(const paper::Section<paper::CompletionStatement>& section) {
        if (!starts(section, kKindName<paper::CompletionStatement>)) return;
        for (std::size_t i = 0; i < section.items.size(); ++i) {
            const auto& item = section.items[i];
            const std::string name = named(kKindName<paper::CompletionStatement>, i + 1);
            if (const auto key = gift_key(item.key, kReportName<paper::CompletionStatement>, i + 1)) {
                question(name + question_text(item.statement) + " {=" + answer_text(*key) + "}.\n");
            } else {
                question(name + question_text(item.statement + std::string(layouts::kCompletionBlank)) + " {}\n");
            }
        }
    }

    void write_section(const paper::Section<paper::ShortAnswerQuestion>& section) {
        if (!starts(section, kKindName<paper::ShortAnswerQuestion>)) return;
        for (std::size_t i = 0; i < section.items.size(); ++i) {
            const auto& item = section.items[i];
            const auto key = gift_key(item.key, kReportName<paper::ShortAnswerQuestion>, i + 1);
            question(named(kKindName<paper::ShortAnswerQuestion>, i + 1) + question_text(item.question) +
                     (key ? " {=" + answer_text(*key) + "}\n" : " {}\n"));
        }
    }

    void write_section(const paper::Section<paper::EssayQuestion>& section) {
        if (!starts(section, kKindName<paper::EssayQuestion>)) return;
        for (std::size_t i = 0; i < section.items.size(); ++i) {
            const auto& item = section.items[i];
            const auto key = usable_key(item.key);
            question(named(kKindName<paper::EssayQuestion>, i + 1) + question_text(item.question) +
                     (key ? " {####" + answer_text(*key) + "}\n" : " {}\n"));
        }
    }

    const paper::Paper& paper_;
    Export export_;
    std::string pending_directions_;  // the current section's description, until its first question
};

}  // namespace

Export render_gift(const paper::Paper& paper) { return GiftWriter(paper).write(); }

}  // namespace exchange
