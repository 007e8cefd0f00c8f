#include "exchange/moodle_xml.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "exchange/left_out.hpp"
#include "layouts/item_layout.hpp"

namespace exchange {
namespace {

// A user's text as XML character data: in CDATA sections, as Moodle's own export writes
// texts, so that Moodle's reader keeps every space between what it would otherwise take for
// markup; a "]]>" inside is split across two sections. Only what platform_text keeps.
std::string character_data(std::string_view text) {
    const std::string clean = platform_text(text);
    if (clean.empty()) return {};
    std::string out = "<![CDATA[";
    for (std::size_t i = 0; i < clean.size(); ++i) {
        if (clean.compare(i, 3, "]]>") == 0) {
            out += "]]]]><![CDATA[>";
            i += 2;
        } else {
            out += clean[i];
        }
    }
    return out + "]]>";
}

std::string text_element(std::string_view text) { return "<text>" + character_data(text) + "</text>"; }

// An element holding a plain text: <questiontext format="plain_text"><text>...</text></...>.
std::string plain(std::string_view element, std::string_view text) {
    return "    <" + std::string(element) + " format=\"plain_text\">" + text_element(text) + "</" +
           std::string(element) + ">\n";
}

std::string simple(std::string_view element, std::string_view value) {
    return "    <" + std::string(element) + ">" + std::string(value) + "</" + std::string(element) + ">\n";
}

std::string answer(bool right, std::string_view text) {
    return std::string("    <answer fraction=\"") + (right ? "100" : "0") + "\" format=\"plain_text\">" +
           text_element(text) + "</answer>\n";
}

class XmlWriter {
public:
    explicit XmlWriter(const paper::Paper& paper) : paper_(paper) {}

    Export write() {
        export_.bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
        if (const auto path = category_path(paper_)) {
            export_.bytes +=
                "  <question type=\"category\">\n    <category>" + text_element(*path) + "</category>\n  </question>\n";
        }
        if (paper_.general_directions) description("", *paper_.general_directions);
        paper::for_each_section(paper_, [this](const auto& section) { write_section(section); });
        export_.bytes += "</quiz>\n";
        return std::move(export_);
    }

private:
    // One question: its type, name and text, then what its type adds.
    static std::string question_element(std::string_view type, const std::string& name, std::string_view text,
                                        const std::string& body) {
        return "  <question type=\"" + std::string(type) + "\">\n    <name>" + text_element(name) + "</name>\n" +
               plain("questiontext", text) + body + "  </question>\n";
    }

    // A direction line as a description item; nothing when it is blank.
    std::string description_element(std::string_view kind, const std::string& directions) const {
        if (is_blank(directions)) return {};
        return question_element("description", directions_name(paper_, kind), directions, "");
    }

    void description(std::string_view kind, const std::string& directions) {
        export_.bytes += description_element(kind, directions);
    }

    // A section's direction line goes before its first question, so that a section whose
    // items were all left out leaves no description behind.
    template <typename Item>
    bool starts(const paper::Section<Item>& section, std::string_view kind) {
        pending_directions_ = section.items.empty() ? std::string() : description_element(kind, section.directions);
        return !section.items.empty();
    }

    void question(std::string_view type, const std::string& name, std::string_view text, const std::string& body) {
        export_.bytes += std::exchange(pending_directions_, {});
        export_.bytes += question_element(type, name, text, body);
    }

    static std::string grade(std::int64_t points) { return simple("defaultgrade", std::to_string(points)); }

    // An item without the key its kind needs, kept as an essay question.
    void essay_question(const std::string& name, std::string_view text, std::int64_t points, std::string_view key,
                        std::int16_t lines) {
        std::string body = grade(points) + simple("responseformat", "plain") + simple("responserequired", "1");
        if (const auto box = answer_box_lines(lines)) body += simple("responsefieldlines", std::to_string(*box));
        body += simple("attachments", "0");
        if (!key.empty()) body += plain("graderinfo", key);
        question("essay", name, text, body);
    }

    void write_section(const paper::Section<paper::TrueFalseStatement>& section) {
        if (!starts(section, kKindName<paper::TrueFalseStatement>)) return;
        for (std::size_t i = 0; i < section.items.size(); ++i) {
            const auto& item = section.items[i];
            if (const auto gap = true_false_gap(item, i + 1)) {
                export_.left_out.push_back(*gap);
                continue;
            }
            question("truefalse", question_name(paper_, kKindName<paper::TrueFalseStatement>, i + 1), item.statement,
                     grade(question_grade(section.points)) + simple("penalty", "1") + answer(*item.key, "true") +
                         answer(!*item.key, "false"));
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
                export_.left_out.push_back(
                    left_out::one_answer_in_moodle(kReportName<paper::MultipleChoiceQuestion>, i + 1));
                continue;
            }
            // A quiz that shuffles answers shuffles these unless one speaks of the others.
            std::string body = grade(question_grade(section.points)) + simple("single", "true") +
                               simple("shuffleanswers", keeps_order(item) ? "0" : "1") +
                               simple("answernumbering", "ABCD");
            for (std::size_t a = 0; a < item.answers.size(); ++a)
                body += answer(a == item.right_answer(), item.answers[a]);
            question("multichoice", question_name(paper_, kKindName<paper::MultipleChoiceQuestion>, i + 1),
                     item.question, body);
        }
    }

    // The section's direction line is the question's own text, so it gets no description.
    void write_section(const paper::Section<paper::MatchingSection>& matching) {
        pending_directions_.clear();
        for (std::size_t i = 0; i < matching.items.size(); ++i) {
            const auto& section = matching.items[i];
            if (const auto gap = matching_gap(section, i + 1)) {
                export_.left_out.push_back(*gap);
                continue;
            }
            const std::int64_t total = matching_grade(matching.points, section.statements.size());
            if (total > kLargestGrade) {
                export_.left_out.push_back(
                    left_out::grade_too_large(kReportName<paper::MatchingSection>, i + 1, total));
                continue;
            }
            std::string body = grade(total) + simple("shuffleanswers", "false");
            for (std::size_t s = 0; s < section.statements.size(); ++s)
                body += subquestion(section.statements[s], section.answers[*section.match(s)]);
            for (const std::size_t a : unmatched_answers(section)) body += subquestion("", section.answers[a]);
            question("matching", question_name(paper_, kKindName<paper::MatchingSection>, i + 1), matching.directions,
                     body);
        }
    }

    static std::string subquestion(std::string_view statement, std::string_view answer_text) {
        return "    <subquestion format=\"plain_text\">" + text_element(statement) + "<answer>" +
               text_element(answer_text) + "</answer></subquestion>\n";
    }

    void write_section(const paper::Section<paper::CompletionStatement>& section) {
        if (!starts(section, kKindName<paper::CompletionStatement>)) return;
        for (std::size_t i = 0; i < section.items.size(); ++i) {
            const auto& item = section.items[i];
            const std::string name = question_name(paper_, kKindName<paper::CompletionStatement>, i + 1);
            const std::string text = item.statement + std::string(layouts::kCompletionBlank);
            if (const auto key = usable_key(item.key)) {
                question("shortanswer", name, text, short_answer_body(section.points, *key));
            } else {
                essay_question(name, text, question_grade(section.points), "", 0);
            }
        }
    }

    void write_section(const paper::Section<paper::ShortAnswerQuestion>& section) {
        if (!starts(section, kKindName<paper::ShortAnswerQuestion>)) return;
        for (std::size_t i = 0; i < section.items.size(); ++i) {
            const auto& item = section.items[i];
            const std::string name = question_name(paper_, kKindName<paper::ShortAnswerQuestion>, i + 1);
            if (const auto key = usable_key(item.key)) {
                question("shortanswer", name, item.question, short_answer_body(section.points, *key));
            } else {
                essay_question(name, item.question, question_grade(section.points), "", 0);
            }
        }
    }

    static std::string short_answer_body(paper::Points points, std::string_view key) {
        return grade(question_grade(points)) + simple("usecase", "0") + answer(true, literal_key(key));
    }

    void write_section(const paper::Section<paper::EssayQuestion>& section) {
        if (!starts(section, kKindName<paper::EssayQuestion>)) return;
        for (std::size_t i = 0; i < section.items.size(); ++i) {
            const auto& item = section.items[i];
            const auto key = usable_key(item.key);
            essay_question(question_name(paper_, kKindName<paper::EssayQuestion>, i + 1), item.question,
                           question_grade(section.points), key ? *key : std::string_view(), item.lines);
        }
    }

    const paper::Paper& paper_;
    Export export_;
    std::string pending_directions_;  // the current section's description, until its first question
};

}  // namespace

Export render_moodle_xml(const paper::Paper& paper) { return XmlWriter(paper).write(); }

}  // namespace exchange
