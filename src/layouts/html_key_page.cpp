// The key's page of the print view: a compact table of each item's number and right answer.
#include <string_view>

#include "layouts/html_page.hpp"
#include "layouts/labels.hpp"
#include "layouts/markup.hpp"
#include "layouts/page_frame.hpp"

namespace layouts {
namespace {

// Writes the answer key as one page, appending to a single markup buffer from top to bottom. The
// page is opened and given its header and totals, then each kind of question adds its own section,
// and the buffer is handed over once the page is closed. A section method writes nothing when the
// paper has no such items; otherwise it opens the section, writes one row per item and closes it
// again. Tags and fixed words go in with the stream operator, the paper's own answers through the
// buffer's text call. The order of the calls is the order on the page.
class KeyPage {
public:
    KeyPage(const paper::Paper& paper, const PageOptions& options) : paper_(paper), options_(options) {}

    std::string render() {
        open_page(page_, page_title(paper_, options_, "Answer key"), options_);
        write_header(page_, paper_);
        page_ << "<p class=\"key-title\">ANSWER KEY</p>\n";
        if (paper_.seed) page_ << "<p class=\"key-total\">Seed: " << std::to_string(*paper_.seed) << "</p>\n";
        // A total of zero means no points were given, and the line is dropped instead of showing
        // "0 points".
        if (const long total = total_points(paper_); total > 0)
            page_ << "<p class=\"key-total\">TOTAL: " << std::to_string(total) << " points</p>\n";
        if (!paper::has_items(paper_)) page_ << "<p class=\"none\">This test has no items.</p>\n";
        page_ << "<div class=\"key-sections\">\n";
        true_false();
        multiple_choice();
        matching();
        completion();
        short_answer();
        essay();
        page_ << "</div>\n";
        close_page(page_);
        return page_.take();
    }

private:
    void heading(std::string_view name, const std::string& points) {
        page_ << "<h2><span>" << name << "</span>";
        if (!points.empty()) page_ << "<span class=\"points\">" << points << "</span>";
        page_ << "</h2>\n";
    }

    // Nothing has been written when this returns false, so the caller can simply leave. After true
    // the caller may dereference the section and must end with close_section(), or the element
    // stays open.
    template <typename Item>
    bool open_section(const std::optional<paper::Section<Item>>& section, std::string_view name) {
        if (!section || section->items.empty()) return false;
        page_ << "<section>\n";
        heading(name, points_text(section->points, section->items.size()));
        return true;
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

    void text_row(std::size_t number, const std::optional<std::string>& key) {
        open_row(number);
        if (key)
            page_.text(*key);
        else
            no_key();
        close_row();
    }

    // The label of the answer at `index` and the answer's text.
    void labelled_row(std::size_t number, std::string_view label, std::string_view answer) {
        open_row(number);
        page_ << label << ". ";
        page_.text(answer);
        close_row();
    }

    void true_false() {
        if (!open_section(paper_.true_false, "TRUE/FALSE")) return;
        std::size_t number = 0;
        for (const paper::TrueFalseStatement& item : paper_.true_false->items) {
            // The number goes up whether or not the item has a key, so the rows keep the numbers
            // of the items in the paper.
            open_row(++number);
            if (item.key)
                page_ << (*item.key ? "True" : "False");
            else
                no_key();
            close_row();
        }
        close_section();
    }

    void multiple_choice() {
        if (!open_section(paper_.multiple_choice, "MULTIPLE CHOICE")) return;
        std::size_t number = 0;
        for (const paper::MultipleChoiceQuestion& item : paper_.multiple_choice->items) {
            ++number;
            // The key is an index from 0 and is checked against the answers before it is used.
            // With three answers a key of 3 falls through to the row without a key.
            if (item.key && *item.key < item.answers.size()) {
                // Labels are asked for by position from 1, so the answer at index 0 asks for label
                // 1.
                labelled_row(number, choice_label(*item.key + 1), item.answers[*item.key]);
            } else {
                open_row(number);
                no_key(item.answers.empty() ? "(no possible answers)" : "(no key)");
                close_row();
            }
        }
        close_section();
    }

    // All matching sections under one heading, each of several under its own "Section 2:".
    void matching() {
        // open_section() is not used here because it would count the points by items, and an item
        // here is a whole matching section. The heading counts the statements of all sections
        // instead.
        if (!paper_.matching || paper_.matching->items.empty()) return;
        const auto& sections = paper_.matching->items;
        const paper::Points points = paper_.matching->points;
        page_ << "<section>\n";
        heading("MATCHING", points_text(points, matching_statements(*paper_.matching)));
        for (std::size_t part = 0; part < sections.size(); ++part) {
            const paper::MatchingSection& section = sections[part];
            if (sections.size() > 1) {
                page_ << "<h3><span>Section " << std::to_string(part + 1) << ":</span>";
                if (points > 0)
                    page_ << "<span class=\"points\">"
                          << std::to_string(static_cast<long>(points) * static_cast<long>(section.statements.size()))
                          << " points</span>";
                page_ << "</h3>\n";
            }
            for (std::size_t statement = 0; statement < section.statements.size(); ++statement) {
                // The keys may be fewer than the statements; a statement past their end is treated
                // like one whose key is empty.
                const auto key = statement < section.keys.size() ? section.keys[statement] : std::nullopt;
                if (key && *key < section.answers.size()) {
                    // Statement numbers start again at 1 in each section, which is why several
                    // sections need headings of their own to tell their rows apart.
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

    void completion() {
        if (!open_section(paper_.completion, "COMPLETION")) return;
        std::size_t number = 0;
        for (const paper::CompletionStatement& item : paper_.completion->items) text_row(++number, item.key);
        close_section();
    }

    void short_answer() {
        if (!open_section(paper_.short_answer, "SHORT ANSWER")) return;
        std::size_t number = 0;
        for (const paper::ShortAnswerQuestion& item : paper_.short_answer->items) text_row(++number, item.key);
        close_section();
    }

    void essay() {
        if (!open_section(paper_.essay, "ESSAY")) return;
        const bool numbered = paper_.essay->items.size() > 1;
        std::size_t number = 0;
        // A lone essay passes 0 and so gets no number; two essays are numbered 1 and 2.
        for (const paper::EssayQuestion& item : paper_.essay->items) text_row(numbered ? ++number : 0, item.key);
        close_section();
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
