// The key's page of the print view: a compact table of each item's number and right answer.
#include <string_view>

#include "layouts/html_page.hpp"
#include "layouts/labels.hpp"
#include "layouts/markup.hpp"
#include "layouts/page_frame.hpp"
#include "layouts/points.hpp"
#include "paper/kinds.hpp"

namespace layouts {
namespace {

class KeyPage {
public:
    KeyPage(const paper::Paper& paper, const PageOptions& options) : paper_(paper), options_(options) {}

    std::string render() {
        open_page(page_, page_title(paper_, options_, "Answer key"), options_);
        write_header(page_, paper_);
        page_ << "<p class=\"key-title\">ANSWER KEY</p>\n";
        if (paper_.seed) page_ << "<p class=\"key-total\">Seed: " << std::to_string(*paper_.seed) << "</p>\n";
        if (const PointsSum total = total_points(paper_); total > 0)
            page_ << "<p class=\"key-total\">TOTAL: " << points_words(total) << "</p>\n";
        if (!paper::has_items(paper_)) page_ << "<p class=\"none\">This test has no items.</p>\n";
        page_ << "<div class=\"key-sections\">\n";
        paper::for_each_section_with_items(paper_, *this);
        page_ << "</div>\n";
        close_page(page_);
        return page_.take();
    }

    void operator()(const paper::Section<paper::TrueFalseStatement>& section) {
        open_section(section);
        std::size_t number = 0;
        for (const paper::TrueFalseStatement& item : section.items) {
            open_row(++number);
            if (item.key)
                page_ << (*item.key ? "True" : "False");
            else
                no_key();
            close_row();
        }
        close_section();
    }

    void operator()(const paper::Section<paper::MultipleChoiceQuestion>& section) {
        open_section(section);
        std::size_t number = 0;
        for (const paper::MultipleChoiceQuestion& item : section.items) {
            ++number;
            if (const auto right = item.right_answer()) {
                labelled_row(number, choice_label(*right + 1), item.answers[*right]);
            } else {
                open_row(number);
                no_key(item.answers.empty() ? "(no possible answers)" : "(no key)");
                close_row();
            }
        }
        close_section();
    }

    // All matching sections under one heading, each of several under its own "Section 2:".
    void operator()(const paper::Section<paper::MatchingSection>& matching) {
        open_section(matching);
        const bool numbered = paper::numbered(matching);
        for (std::size_t part = 0; part < matching.items.size(); ++part) {
            const paper::MatchingSection& section = matching.items[part];
            if (numbered) {
                page_ << "<h3><span>Section " << std::to_string(part + 1) << ":</span>";
                if (matching.points > 0)
                    page_ << "<span class=\"points\">"
                          << points_words(matching_section_points(matching.points, section)) << "</span>";
                page_ << "</h3>\n";
            }
            for (std::size_t statement = 0; statement < section.statements.size(); ++statement) {
                if (const auto key = section.match(statement)) {
                    labelled_row(statement + 1, matching_label(*key + 1), section.answers[*key]);
                } else {
                    open_row(statement + 1);
                    no_key();
                    close_row();
                }
            }
        }
        close_section();
    }

    void operator()(const paper::Section<paper::CompletionStatement>& section) { text_rows(section); }
    void operator()(const paper::Section<paper::ShortAnswerQuestion>& section) { text_rows(section); }
    void operator()(const paper::Section<paper::EssayQuestion>& section) { text_rows(section); }

private:
    void heading(std::string_view name, const std::string& points) {
        page_ << "<h2><span>" << name << "</span>";
        if (!points.empty()) page_ << "<span class=\"points\">" << points << "</span>";
        page_ << "</h2>\n";
    }

    template <typename Item>
    void open_section(const paper::Section<Item>& section) {
        page_ << "<section>\n";
        heading(paper::kind_of<Item>().heading, each_and_sum_words(section.points, scored_count(section)));
    }

    void close_section() { page_ << "</section>\n"; }

    // One row: the item's number (none for a lone essay) and its answer, or that it has none.
    void open_row(std::size_t number) {
        page_ << "<div class=\"key-row\"><span class=\"number\">";
        // Items count from 1, which leaves 0 free to mean a row without a number. The span is
        // written even then, so each row has the same two parts.
        if (number > 0) page_.number(number) << ".";
        page_ << "</span><span class=\"answer\">";
    }
    void close_row() { page_ << "</span></div>\n"; }
    void no_key(std::string_view why = "(no key)") { page_ << "<span class=\"none\">" << why << "</span>"; }

    // A kind whose key is a text: completion, short answer, essay.
    template <typename Item>
    void text_rows(const paper::Section<Item>& section) {
        open_section(section);
        const bool numbered = paper::numbered(section);
        std::size_t number = 0;
        for (const Item& item : section.items) {
            open_row(numbered ? ++number : 0);
            if (item.key)
                page_.text(*item.key);
            else
                no_key();
            close_row();
        }
        close_section();
    }

    // The label of the answer at `index` and the answer's text.
    void labelled_row(std::size_t number, std::string_view label, std::string_view answer) {
        open_row(number);
        page_ << label << ". ";
        page_.text(answer);
        close_row();
    }

    // Both are held by reference, so the paper and the options must outlive this object.
    // render_html_key() keeps to that by using it only within one expression.
    const paper::Paper& paper_;
    const PageOptions& options_;
    Markup page_;
};

}  // namespace

std::string render_html_key(const paper::Paper& paper, const PageOptions& options) {
    return KeyPage(paper, options).render();
}

}  // namespace layouts
