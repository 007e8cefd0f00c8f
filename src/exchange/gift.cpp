#include "exchange/gift.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "exchange/left_out.hpp"
#include "layouts/item_layout.hpp"

namespace exchange {
namespace {

bool holds_arrow(std::string_view text) { return text.find("->") != std::string_view::npos; }

// The marks Moodle's GIFT reader puts in place of escaped characters and turns back into them
// afterwards, so that a typed mark comes back as another character.
bool holds_reader_mark(std::string_view text) {
    static constexpr std::array<std::string_view, 8> kMarks = {"&&058;", "&&035;", "&&061;", "&&123;",
                                                               "&&125;", "&&126;", "&&010",  "&&092;"};
    return std::any_of(kMarks.begin(), kMarks.end(),
                       [text](std::string_view mark) { return text.find(mark) != std::string_view::npos; });
}

// A text as GIFT text: each of GIFT's special characters behind a backslash, a line break as
// GIFT's own "\n", and the characters platform_text keeps.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : platform_text(text)) {
        switch (c) {
            case '~':
            case '=':
            case '#':
            case '{':
            case '}':
            case ':':
            case '\\': out.append({'\\', c}); break;
            case '\n': out += "\\n"; break;
            default: out += c;
        }
    }
    return out;
}

// A plain text as HTML that Moodle shows exactly as it shows the plain text: its markup
// characters as references, two spaces as "&nbsp; ", a line break as "<br />".
std::string as_html(std::string_view text) {
    const std::string plain = platform_text(text);
    std::string out;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        switch (plain[i]) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#039;"; break;
            case '\n': out += "<br />"; break;
            case ' ':
                if (i + 1 < plain.size() && plain[i + 1] == ' ') {
                    out += "&nbsp; ";
                    ++i;
                } else {
                    out += ' ';
                }
                break;
            default: out += plain[i];
        }
    }
    return out;
}

std::string html_text(std::string_view text) { return "[html]" + escaped(as_html(text)); }

// A question's own text, marked plain so that a typed "<b>" shows as typed; nothing when it is
// blank, since a format mark needs a text behind it. A text holding one of the reader's own
// marks goes as HTML, where its "&" is a reference the reader leaves alone.
std::string question_text(std::string_view text) {
    if (is_blank(text)) return {};
    if (holds_reader_mark(text)) return html_text(text);
    return "[plain]" + escaped(text);
}

// An answer or a feedback text. Where it would begin with "[" (read as a format mark) or "%"
// (read as a weight), a plain-text mark goes first; one that holds a reader's mark, or an
// arrow where `arrow_matters` (a reader would take it for a matching pair), goes as HTML.
std::string answer_text(std::string_view text, bool arrow_matters = false) {
    if (holds_reader_mark(text) || (arrow_matters && holds_arrow(text))) return html_text(text);
    const std::size_t first = text.find_first_not_of(" \t");
    const bool marked = first != std::string_view::npos && (text[first] == '[' || text[first] == '%');
    return (marked ? "[plain]" : "") + escaped(text);
}

// The one line of a category: its path with each backslash doubled (the reader takes a
// backslash there for an escape), a line break made a space.
std::string category_line(std::string_view path) {
    std::string line = "$CATEGORY: ";
    for (const char c : platform_text(path)) {
        if (c == '\\') line += '\\';
        line += c == '\n' ? ' ' : c;
    }
    return line + "\n";
}

// A teacher's note as comment lines, which Moodle's reader drops and a teacher reads.
std::string comment_lines(std::string_view heading, std::string_view text) {
    std::string lines = "// " + std::string(heading);
    for (const char c : platform_text(text)) lines += c == '\n' ? std::string("\n// ") : std::string(1, c);
    return lines + "\n";
}

// A platform's file-type check (libmagic, as `file --mime-type` does) looks for HTML tags and
// TeX commands in the first 4 KiB of a file of an extension it does not know. A file whose
// start holds a "<" or a backslash before a letter gets comment lines first that fill those
// 4 KiB, so that it reads as plain text whatever was typed.
constexpr std::size_t kTypeCheckSpan = 4096;

bool may_look_like_markup(std::string_view start) {
    if (start.find('<') != std::string_view::npos) return true;
    for (std::size_t at = start.find('\\'); at != std::string_view::npos; at = start.find('\\', at + 1))
        if (at + 1 < start.size() && std::isalpha(static_cast<unsigned char>(start[at + 1])) != 0) return true;
    return false;
}

std::string plain_start() {
    std::string lines =
        "// A GIFT file for Moodle's question import. These comment lines keep the\n"
        "// test's texts out of the first 4 KiB of the file, where an upload's\n"
        "// file-type check looks for HTML and TeX.\n";
    while (lines.size() < kTypeCheckSpan) lines += std::string(79, '/') + "\n";
    return lines + "\n";
}

class GiftWriter {
public:
    explicit GiftWriter(const paper::Paper& paper) : paper_(paper) {}

    Export write() {
        if (const auto path = category_path(paper_)) block(category_line(*path));
        if (paper_.general_directions) description("", *paper_.general_directions);
        paper::for_each_section(paper_, [this](const auto& section) { write_section(section); });
        if (may_look_like_markup(std::string_view(export_.bytes).substr(0, kTypeCheckSpan + 2)))
            export_.bytes.insert(0, plain_start());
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
                export_.left_out.push_back(
                    left_out::one_answer_in_gift(kReportName<paper::MultipleChoiceQuestion>, i + 1));
                continue;
            }
            std::string lines =
                named(kKindName<paper::MultipleChoiceQuestion>, i + 1) + question_text(item.question) + " {\n";
            for (std::size_t a = 0; a < item.answers.size(); ++a)
                lines.append(a == item.right_answer() ? "=" : "~")
                    .append(answer_text(item.answers[a], true))
                    .append("\n");
            question(lines + "}\n");
        }
    }

    // The section's direction line is the question's own text, so it gets no description.
    void write_section(const paper::Section<paper::MatchingSection>& matching) {
        pending_directions_.clear();
        for (std::size_t i = 0; i < matching.items.size(); ++i) {
            const auto& section = matching.items[i];
            if (auto gap = matching_gap(section, i + 1); gap || (gap = gift_gap(section, i + 1))) {
                export_.left_out.push_back(*gap);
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

    // What GIFT cannot hold in a matching section: an arrow in a statement (the reader splits
    // the pair at the first one), a reader's mark in an answer (which has no format to hide it).
    static std::optional<std::string> gift_gap(const paper::MatchingSection& section, std::size_t number) {
        if (std::any_of(section.statements.begin(), section.statements.end(), holds_arrow))
            return left_out::arrow_in_statement(kReportName<paper::MatchingSection>, number);
        if (std::any_of(section.answers.begin(), section.answers.end(), holds_reader_mark))
            return left_out::gift_mark_in_matching_answer(kReportName<paper::MatchingSection>, number);
        return std::nullopt;
    }

    // A key of a missing-word or short-answer question as Moodle matches it: none when there
    // is none, or when GIFT cannot hold it: "->" would make the reader take the question for a
    // matching one, and a reader's mark has no format to hide it (the item is then an essay
    // question, and the report says so).
    std::optional<std::string> gift_key(const std::optional<std::string>& key, std::string_view kind,
                                        std::size_t number) {
        const auto usable = usable_key(key);
        if (!usable) return std::nullopt;
        if (holds_arrow(*usable)) {
            export_.left_out.push_back(left_out::arrow_in_key(kind, number));
            return std::nullopt;
        }
        if (holds_reader_mark(*usable)) {
            export_.left_out.push_back(left_out::gift_mark_in_key(kind, number));
            return std::nullopt;
        }
        return literal_key(*usable);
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

    // An essay's key goes in comment lines before it: Moodle would show general feedback to
    // students once their attempt ends, and its reader drops comments, so only the teacher
    // who reads the file sees it.
    void write_section(const paper::Section<paper::EssayQuestion>& section) {
        if (!starts(section, kKindName<paper::EssayQuestion>)) return;
        for (std::size_t i = 0; i < section.items.size(); ++i) {
            const auto& item = section.items[i];
            if (const auto key = usable_key(item.key))
                question(comment_lines(
                    std::string(kKindName<paper::EssayQuestion>) + " " + std::to_string(i + 1) + " key: ", *key));
            question(named(kKindName<paper::EssayQuestion>, i + 1) + question_text(item.question) + " {}\n");
        }
    }

    const paper::Paper& paper_;
    Export export_;
    std::string pending_directions_;  // the current section's description, until its first question
};

}  // namespace

Export render_gift(const paper::Paper& paper) { return GiftWriter(paper).write(); }

}  // namespace exchange
