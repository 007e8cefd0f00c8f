// The key's document: the key page of the print view, each item's number with its key.
#include <string_view>

#include "layouts/document_styles.hpp"
#include "layouts/labels.hpp"
#include "layouts/page_frame.hpp"
#include "layouts/word_documents.hpp"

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
        if (const long total = total_points(paper_); total > 0)
            add(Paragraph{style::kKeyTotal, {plain("TOTAL: " + std::to_string(total) + " points")}, false});
        if (!paper::has_items(paper_))
            add(Paragraph{style::kKeyTotal, {{"This test has no items.", style::kNoKey, Field::none}}, false});
        // The sections two columns to the page, as the key's page sets them.
        const std::size_t first_section = doc_.body.size();
        true_false();
        multiple_choice();
        matching();
        completion();
        short_answer();
        essay();
        if (doc_.body.size() > first_section)
            doc_.columns = document::Columns{first_section, 2, doc_.font_size * 20};  // 2 em apart, as the styles
        return std::move(doc_);
    }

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
    bool open_section(const std::optional<paper::Section<Item>>& section, std::string_view name) {
        if (!section || section->items.empty()) return false;
        heading(style::kKeyHeading, std::string(name), points_text(section->points, section->items.size()));
        return true;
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
    static std::vector<Run> user(std::string_view bytes) { return {{document::clean_text(bytes), "", Field::none}}; }
    static std::vector<Run> labelled(std::string_view label, std::string_view answer) {
        return {plain(std::string(label) + ". "), {document::clean_text(answer), "", Field::none}};
    }

    void true_false() {
        if (!open_section(paper_.true_false, "TRUE/FALSE")) return;
        std::size_t number = 0;
        for (const paper::TrueFalseStatement& item : paper_.true_false->items)
            row(++number, item.key ? std::vector<Run>{plain(*item.key ? "True" : "False")} : no_key());
    }

    void multiple_choice() {
        if (!open_section(paper_.multiple_choice, "MULTIPLE CHOICE")) return;
        std::size_t number = 0;
        for (const paper::MultipleChoiceQuestion& item : paper_.multiple_choice->items) {
            ++number;
            if (item.key && *item.key < item.answers.size())
                row(number, labelled(choice_label(*item.key + 1), item.answers[*item.key]));
            else
                row(number, no_key(item.answers.empty() ? "(no possible answers)" : "(no key)"));
        }
    }

    // All matching sections under one heading, each of several under its own "Section 2:".
    void matching() {
        if (!paper_.matching || paper_.matching->items.empty()) return;
        const auto& sections = paper_.matching->items;
        const paper::Points points = paper_.matching->points;
        heading(style::kKeyHeading, "MATCHING", points_text(points, matching_statements(*paper_.matching)));
        for (std::size_t part = 0; part < sections.size(); ++part) {
            const paper::MatchingSection& section = sections[part];
            if (sections.size() > 1) {
                const long each = points > 0 ? static_cast<long>(points) : 0;
                heading(style::kKeyPart, "Section " + std::to_string(part + 1) + ":",
                        each > 0 ? std::to_string(each * static_cast<long>(section.statements.size())) + " points"
                                 : std::string());
            }
            for (std::size_t statement = 0; statement < section.statements.size(); ++statement) {
                const auto key = statement < section.keys.size() ? section.keys[statement] : std::nullopt;
                if (key && *key < section.answers.size())
                    row(statement + 1, labelled(matching_label(*key + 1), section.answers[*key]));
                else
                    row(statement + 1, no_key());
            }
        }
    }

    void completion() {
        if (!open_section(paper_.completion, "COMPLETION")) return;
        std::size_t number = 0;
        for (const paper::CompletionStatement& item : paper_.completion->items)
            row(++number, item.key ? user(*item.key) : no_key());
    }

    void short_answer() {
        if (!open_section(paper_.short_answer, "SHORT ANSWER")) return;
        std::size_t number = 0;
        for (const paper::ShortAnswerQuestion& item : paper_.short_answer->items)
            row(++number, item.key ? user(*item.key) : no_key());
    }

    void essay() {
        if (!open_section(paper_.essay, "ESSAY")) return;
        const bool numbered = paper_.essay->items.size() > 1;
        std::size_t number = 0;
        for (const paper::EssayQuestion& item : paper_.essay->items)
            row(numbered ? ++number : 0, item.key ? user(*item.key) : no_key());
    }

    const paper::Paper& paper_;
    document::Document doc_;
};

}  // namespace

document::Document key_document(const paper::Paper& paper, const PageOptions& options) {
    return KeyDocument(paper, options).build();
}

}  // namespace layouts
