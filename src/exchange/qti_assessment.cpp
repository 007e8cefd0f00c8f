#include "exchange/qti_assessment.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "exchange/xml_text.hpp"
#include "layouts/item_layout.hpp"
#include "layouts/points.hpp"
#include "paper/kinds.hpp"

namespace exchange {
namespace {

// How Canvas types its questions (qtimetadata's question_type).
constexpr std::string_view kTextOnly = "text_only_question";
constexpr std::string_view kTrueFalse = "true_false_question";
constexpr std::string_view kMultipleChoice = "multiple_choice_question";
constexpr std::string_view kMatching = "matching_question";
constexpr std::string_view kShortAnswer = "short_answer_question";
constexpr std::string_view kEssay = "essay_question";

// The response of a question with one answer.
constexpr std::string_view kResponse = "response1";

std::string plain_text(std::string_view text) {
    return "<material><mattext texttype=\"text/plain\">" + xml_text(text) + "</mattext></material>";
}

std::string metadata_field(std::string_view label, std::string_view entry) {
    return "            <qtimetadatafield><fieldlabel>" + std::string(label) + "</fieldlabel><fieldentry>" +
           std::string(entry) + "</fieldentry></qtimetadatafield>\n";
}

// A possible answer of a choice: <response_label ident="a1">...</response_label>.
std::string choice(std::string_view ident, std::string_view text) {
    return "              <response_label ident=\"" + std::string(ident) + "\">" + plain_text(text) +
           "</response_label>\n";
}

std::string answer_ident(std::size_t index) {
    std::string ident = "a";
    ident += std::to_string(index + 1);
    return ident;
}

// The variable every item scores into, up to the item's points.
std::string outcomes(layouts::PointsSum points) {
    return "          <outcomes><decvar varname=\"SCORE\" vartype=\"Decimal\" minvalue=\"0\" maxvalue=\"" +
           std::to_string(points) + "\"/></outcomes>\n";
}

// A response condition: when `response` is `value`, `action` the score by `points`; with
// `go_on` the conditions after it are tried too.
std::string condition(std::string_view response, std::string_view value, std::string_view action,
                      layouts::PointsSum points, bool go_on) {
    return std::string("          <respcondition continue=\"") + (go_on ? "Yes" : "No") +
           "\">\n            <conditionvar><varequal respident=\"" + std::string(response) + "\">" +
           std::string(value) + "</varequal></conditionvar>\n            <setvar action=\"" + std::string(action) +
           "\" varname=\"SCORE\">" + std::to_string(points) + "</setvar>\n          </respcondition>\n";
}

// Lines of items moved in by one level, to stand in a section inside the root section. Every
// line end in them is the document's own: a user's line breaks are references.
std::string nested(const std::string& lines) {
    std::string out;
    bool line_start = true;
    for (const char c : lines) {
        if (line_start) out += "  ";
        out += c;
        line_start = c == '\n';
    }
    return out;
}

std::string resprocessing(const std::string& body) {
    return "        <resprocessing>\n" + body + "        </resprocessing>\n";
}

// One choice among the answers, in their order.
std::string single_choice(const std::string& choices) {
    return "          <response_lid ident=\"" + std::string(kResponse) +
           "\" rcardinality=\"Single\">\n            <render_choice shuffle=\"No\">\n" + choices +
           "            </render_choice>\n          </response_lid>\n";
}

// A matching statement: one choice among all the answers.
std::string statement_response(std::string_view response, std::string_view statement, const std::string& choices) {
    return "          <response_lid ident=\"" + std::string(response) + "\" rcardinality=\"Single\">\n            " +
           plain_text(statement) + "\n            <render_choice shuffle=\"No\">\n" + choices +
           "            </render_choice>\n          </response_lid>\n";
}

// A typed answer: a box of `rows` lines when rows is above 0.
std::string typed_answer(std::int16_t rows) {
    const std::string size = rows > 0 ? " rows=\"" + std::to_string(rows) + "\"" : "";
    return "          <response_str ident=\"" + std::string(kResponse) + "\" rcardinality=\"Single\"><render_fib" +
           size + "><response_label ident=\"answer1\" rshuffle=\"No\"/></render_fib></response_str>\n";
}

class AssessmentWriter {
public:
    AssessmentWriter(const paper::Paper& paper, std::string_view ident) : paper_(paper), ident_(ident) {}

    Export write(std::string_view title) {
        export_.bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<questestinterop>\n  <assessment ident=\"" +
                        ident_ + "\" title=\"" + xml_attribute(title) + "\">\n    <section ident=\"root_section\">\n";
        if (paper_.general_directions && !is_blank(*paper_.general_directions)) {
            export_.bytes += text_only(ident_ + "_directions", directions_name(paper_, ""), *paper_.general_directions);
        }
        paper::for_each_section(paper_, [this](const auto& section) { write_section(section); });
        export_.bytes += "    </section>\n  </assessment>\n</questestinterop>\n";
        return std::move(export_);
    }

private:
    // One item: its identifier and title, Canvas's fields, what it shows and how it is scored.
    static std::string item(const std::string& ident, const std::string& title, std::string_view type,
                            layouts::PointsSum points, const std::string& presentation, const std::string& processing) {
        return "      <item ident=\"" + ident + "\" title=\"" + xml_attribute(title) +
               "\">\n        <itemmetadata>\n          <qtimetadata>\n" + metadata_field("question_type", type) +
               metadata_field("points_possible", std::to_string(points)) +
               "          </qtimetadata>\n        </itemmetadata>\n        <presentation>\n" + presentation +
               "        </presentation>\n" + processing + "      </item>\n";
    }

    static std::string question_text(std::string_view text) { return "          " + plain_text(text) + "\n"; }

    static std::string text_only(const std::string& ident, const std::string& title, std::string_view text) {
        return item(ident, title, kTextOnly, 0, question_text(text), "");
    }

    std::string item_ident(std::string_view tag, std::size_t number) const {
        return ident_ + "_" + std::string(tag) + "_" + std::to_string(number);
    }

    // A section of the test as a section of the assessment, its direction line first (none when
    // it is blank); nothing when none of its items could be written.
    void section(std::string_view tag, std::string_view kind, const std::string& directions, const std::string& items) {
        if (items.empty()) return;
        std::string body;
        if (!is_blank(directions)) {
            body +=
                text_only(ident_ + "_" + std::string(tag) + "_directions", directions_name(paper_, kind), directions);
        }
        body += items;
        export_.bytes += "      <section ident=\"" + ident_ + "_" + std::string(tag) + "\" title=\"" +
                         xml_attribute(kind) + "\">\n" + nested(body) + "      </section>\n";
    }

    // An item without the key its kind needs, or an essay, whose key stays out of the package.
    std::string essay_item(const std::string& ident, const std::string& name, std::string_view text,
                           layouts::PointsSum points, std::int16_t lines) const {
        return item(
            ident, name, kEssay, points, question_text(text) + typed_answer(lines),
            resprocessing(outcomes(points) + "          <respcondition continue=\"No\">\n            "
                                             "<conditionvar><other/></conditionvar>\n          </respcondition>\n"));
    }

    std::string short_answer_item(const std::string& ident, const std::string& name, std::string_view text,
                                  layouts::PointsSum points, std::string_view key) const {
        return item(ident, name, kShortAnswer, points, question_text(text) + typed_answer(0),
                    resprocessing(outcomes(points) + condition(kResponse, xml_text(key), "Set", points, false)));
    }

    void write_section(const paper::Section<paper::TrueFalseStatement>& section_of) {
        std::string items;
        const layouts::PointsSum points = question_grade(section_of.points);
        for (std::size_t i = 0; i < section_of.items.size(); ++i) {
            const auto& statement = section_of.items[i];
            if (const auto gap = true_false_gap(statement, i + 1)) {
                export_.left_out.push_back(*gap);
                continue;
            }
            const std::string_view right = *statement.key ? "true" : "false";
            items += item(
                item_ident("true_false", i + 1), question_name(paper_, kKindName<paper::TrueFalseStatement>, i + 1),
                kTrueFalse, points,
                question_text(statement.statement) + single_choice(choice("true", "True") + choice("false", "False")),
                resprocessing(outcomes(points) + condition(kResponse, right, "Set", points, false)));
        }
        section("true_false", kKindName<paper::TrueFalseStatement>, section_of.directions, items);
    }

    void write_section(const paper::Section<paper::MultipleChoiceQuestion>& section_of) {
        std::string items;
        const layouts::PointsSum points = question_grade(section_of.points);
        for (std::size_t i = 0; i < section_of.items.size(); ++i) {
            const auto& question = section_of.items[i];
            if (const auto gap = multiple_choice_gap(question, i + 1)) {
                export_.left_out.push_back(*gap);
                continue;
            }
            std::string choices;
            for (std::size_t a = 0; a < question.answers.size(); ++a)
                choices += choice(answer_ident(a), question.answers[a]);
            const std::string right = answer_ident(*question.right_answer());
            items += item(item_ident("multiple_choice", i + 1),
                          question_name(paper_, kKindName<paper::MultipleChoiceQuestion>, i + 1), kMultipleChoice,
                          points, question_text(question.question) + single_choice(choices),
                          resprocessing(outcomes(points) + condition(kResponse, right, "Set", points, false)));
        }
        section("multiple_choice", kKindName<paper::MultipleChoiceQuestion>, section_of.directions, items);
    }

    // One response for each statement over all the section's answers; each right pair adds its
    // share, and the conditions go on to the next, so that all right pairs give the full points.
    void write_section(const paper::Section<paper::MatchingSection>& section_of) {
        std::string items;
        const layouts::PointsSum share = question_grade(section_of.points);
        for (std::size_t i = 0; i < section_of.items.size(); ++i) {
            const auto& columns = section_of.items[i];
            if (const auto gap = matching_gap(columns, i + 1)) {
                export_.left_out.push_back(*gap);
                continue;
            }
            std::string choices;
            for (std::size_t a = 0; a < columns.answers.size(); ++a)
                choices += choice(answer_ident(a), columns.answers[a]);
            std::string responses;
            std::string conditions;
            for (std::size_t s = 0; s < columns.statements.size(); ++s) {
                const std::string response = "statement" + std::to_string(s + 1);
                responses += statement_response(response, columns.statements[s], choices);
                conditions += condition(response, answer_ident(*columns.match(s)), "Add", share, true);
            }
            const layouts::PointsSum points = layouts::points_times(share, columns.statements.size());
            items +=
                item(item_ident("matching", i + 1), question_name(paper_, kKindName<paper::MatchingSection>, i + 1),
                     kMatching, points, question_text(section_of.directions) + responses,
                     resprocessing(outcomes(points) + conditions));
        }
        // Each matching question shows the direction line as its text: no item repeats it.
        section("matching", kKindName<paper::MatchingSection>, "", items);
    }

    void write_section(const paper::Section<paper::CompletionStatement>& section_of) {
        std::string items;
        const layouts::PointsSum points = question_grade(section_of.points);
        for (std::size_t i = 0; i < section_of.items.size(); ++i) {
            const auto& statement = section_of.items[i];
            const std::string ident = item_ident("completion", i + 1);
            const std::string name = question_name(paper_, kKindName<paper::CompletionStatement>, i + 1);
            const std::string text = statement.statement + std::string(layouts::kCompletionBlank);
            const auto key = usable_key(statement.key);
            items +=
                key ? short_answer_item(ident, name, text, points, *key) : essay_item(ident, name, text, points, 0);
        }
        section("completion", kKindName<paper::CompletionStatement>, section_of.directions, items);
    }

    void write_section(const paper::Section<paper::ShortAnswerQuestion>& section_of) {
        std::string items;
        const layouts::PointsSum points = question_grade(section_of.points);
        for (std::size_t i = 0; i < section_of.items.size(); ++i) {
            const auto& question = section_of.items[i];
            const std::string ident = item_ident("short_answer", i + 1);
            const std::string name = question_name(paper_, kKindName<paper::ShortAnswerQuestion>, i + 1);
            const auto key = usable_key(question.key);
            items += key ? short_answer_item(ident, name, question.question, points, *key)
                         : essay_item(ident, name, question.question, points, 0);
        }
        section("short_answer", kKindName<paper::ShortAnswerQuestion>, section_of.directions, items);
    }

    void write_section(const paper::Section<paper::EssayQuestion>& section_of) {
        std::string items;
        const layouts::PointsSum points = question_grade(section_of.points);
        for (std::size_t i = 0; i < section_of.items.size(); ++i) {
            const auto& question = section_of.items[i];
            items +=
                essay_item(item_ident("essay", i + 1), question_name(paper_, kKindName<paper::EssayQuestion>, i + 1),
                           question.question, points, question.lines);
        }
        section("essay", kKindName<paper::EssayQuestion>, section_of.directions, items);
    }

    const paper::Paper& paper_;
    std::string ident_;
    Export export_;
};

}  // namespace

Export render_qti_assessment(const paper::Paper& paper, std::string_view title, std::string_view ident) {
    return AssessmentWriter(paper, ident).write(title);
}

}  // namespace exchange
