// The key's document: the key page of the print view, each item's number with its key.
#include <string_view>

#include "layouts/document_styles.hpp"
#include "layouts/labels.hpp"
#include "layouts/points.hpp"
#include "layouts/word_documents.hpp"
#include "paper/kinds.hpp"

namespace layouts {
namespace {

using document::Field;
using document::Paragraph;
using document::Run;

Run plain(std::string text) { return {std::move(text), "", Field::none}; }

class KeyDocument {
public:
    KeyDocument(const paper::Paper& paper, const PageOptions& options)
        : paper_(paper), doc_(document_frame(paper, options, "Answer key")) {}

    document::Document build() {
        add(Paragraph{style::kKeyTitle, {plain("ANSWER KEY")}, false});
        if (paper_.seed) add(Paragraph{style::kKeyTotal, {plain("Seed: " + std::to_string(*paper_.seed))}, false});
        if (const PointsSum total = total_points(paper_); total > 0)
            add(Paragraph{style::kKeyTotal, {plain("TOTAL: " + points_words(total))}, false});
        if (!paper::has_items(paper_))
            add(Paragraph{style::kKeyTotal, {{"This test has no items.", style::kNoKey, Field::none}}, false});
        // The sections two columns to the page, as the key's page sets them.
        const std::size_t first_section = doc_.body.size();
        paper::for_each_section_with_items(paper_, *this);
        if (doc_.body.size() > first_section)
            doc_.columns = document::Columns{first_section, 2, doc_.font_size * 20};  // 2 em apart, as the styles
        return std::move(doc_);
    }

    void operator()(const paper::Section<paper::TrueFalseStatement>& section) {
        open_section(section);
        std::size_t number = 0;
        for (const paper::TrueFalseStatement& item : section.items)
            row(++number, item.key ? std::vector<Run>{plain(*item.key ? "True" : "False")} : no_key());
    }

    void operator()(const paper::Section<paper::MultipleChoiceQuestion>& section) {
        open_section(section);
        std::size_t number = 0;
        for (const paper::MultipleChoiceQuestion& item : section.items) {
            ++number;
            if (const auto right = item.right_answer())
                row(number, labelled(choice_label(*right + 1), item.answers[*right]));
            else
                row(number, no_key(item.answers.empty() ? "(no possible answers)" : "(no key)"));
        }
    }

    // All matching sections under one heading, each of several under its own "Section 2:".
    void operator()(const paper::Section<paper::MatchingSection>& matching) {
        open_section(matching);
        const bool numbered = paper::numbered(matching);
        for (std::size_t part = 0; part < matching.items.size(); ++part) {
            const paper::MatchingSection& section = matching.items[part];
            if (numbered)
                heading(style::kKeyPart, "Section " + std::to_string(part + 1) + ":",
                        matching.points > 0 ? points_words(matching_section_points(matching.points, section))
                                            : std::string());
            for (std::size_t statement = 0; statement < section.statements.size(); ++statement) {
                if (const auto key = section.match(statement))
                    row(statement + 1, labelled(matching_label(*key + 1), section.answers[*key]));
                else
                    row(statement + 1, no_key());
            }
        }
    }

    void operator()(const paper::Section<paper::CompletionStatement>& section) { text_rows(section); }
    void operator()(const paper::Section<paper::ShortAnswerQuestion>& section) { text_rows(section); }
    void operator()(const paper::Section<paper::EssayQuestion>& section) { text_rows(section); }

private:
    void add(Paragraph paragraph) { doc_.body.emplace_back(std::move(paragraph)); }

    void heading(const char* style, std::string name, const std::string& points) {
        Paragraph paragraph{style, {plain(std::move(name))}, false};
        if (!points.empty()) {
            paragraph.runs.push_back(plain("\t"));
            paragraph.runs.push_back(points_run(points));
        }
        add(std::move(paragraph));
    }

    template <typename Item>
    void open_section(const paper::Section<Item>& section) {
        heading(style::kKeyHeading, std::string(paper::kind_of<Item>().heading),
                each_and_sum_words(section.points, scored_count(section)));
    }

    // One row: the item's number (none for a lone essay) and then `answer`.
    void row(std::size_t number, std::vector<Run> answer) {
        Paragraph paragraph{style::kKey, {plain(number > 0 ? std::to_string(number) + ".\t" : "\t")}, false};
        for (Run& run : answer) paragraph.runs.push_back(std::move(run));
        add(std::move(paragraph));
    }
    static std::vector<Run> no_key(std::string why = "(no key)") {
        return {{std::move(why), style::kNoKey, Field::none}};
    }
    static std::vector<Run> labelled(std::string_view label, std::string_view answer) {
        return {plain(std::string(label) + ". "), {document::clean_text(answer), "", Field::none}};
    }

    // A kind whose key is a text: completion, short answer, essay.
    template <typename Item>
    void text_rows(const paper::Section<Item>& section) {
        open_section(section);
        const bool numbered = paper::numbered(section);
        std::size_t number = 0;
        for (const Item& item : section.items)
            row(numbered ? ++number : 0,
                item.key ? std::vector<Run>{{document::clean_text(*item.key), "", Field::none}} : no_key());
    }

    const paper::Paper& paper_;
    document::Document doc_;
};

}  // namespace

document::Document key_document(const paper::Paper& paper, const PageOptions& options) {
    return KeyDocument(paper, options).build();
}

}  // namespace layouts
