// The test's page of the print view.
#include <algorithm>
#include <string_view>

#include "layouts/html_page.hpp"
#include "layouts/html_text.hpp"
#include "layouts/labels.hpp"
#include "layouts/markup.hpp"
#include "layouts/page_frame.hpp"
#include "layouts/points.hpp"
#include "paper/kinds.hpp"

namespace layouts {
namespace {

// The class that sizes a list's number column for numbers up to `largest`.
std::string digits_class(std::size_t largest) {
    // Zero to nine make one digit; 120 is divided to 12 and then to 1, which makes three.
    std::size_t digits = 1;
    for (std::size_t n = largest; n >= 10; n /= 10) ++digits;
    // The class stops at digits-5, so a list of 100000 items shares it with one of 10000.
    return "digits-" + std::to_string(std::min<std::size_t>(digits, 5));
}

class TestPage {
public:
    TestPage(const paper::Paper& paper, const PageOptions& options) : paper_(paper), options_(options) {}

    std::string render() {
        open_page(page_, page_title(paper_, options_, ""), options_);
        write_header(page_, paper_);
        name_line();
        if (paper_.general_directions) {
            page_ << "<p class=\"general text\">";
            page_.text(*paper_.general_directions) << "</p>\n";
        }
        paper::for_each_section(paper_, *this);
        close_page(page_);
        return page_.take();
    }

    void operator()(const paper::Section<paper::TrueFalseStatement>& section) {
        if (!open_section(section)) return;
        std::size_t number = 0;
        for (const paper::TrueFalseStatement& item : section.items) {
            open_item("li", true, ++number);
            paragraph(item.statement);
            close_item("li");
        }
        close_section();
    }

    void operator()(const paper::Section<paper::MultipleChoiceQuestion>& section) {
        if (!open_section(section)) return;
        std::size_t number = 0;
        for (const paper::MultipleChoiceQuestion& item : section.items) {
            open_item("li", true, ++number);
            paragraph(item.question, "text question");
            if (!item.answers.empty()) {
                page_ << "<ol class=\"choices " << choice_columns(item.answers) << " "
                      << (item.answers.size() > 10 ? "labels-long" : "labels-short") << "\">\n";
                std::size_t label = 0;
                for (const std::string& answer : item.answers) {
                    page_ << "<li class=\"choice\"><span class=\"label\">" << choice_label(++label)
                          << ".</span><span class=\"text\">";
                    page_.text(answer) << "</span></li>\n";
                }
                page_ << "</ol>";
            }
            close_item("li");
        }
        close_section();
    }

    void operator()(const paper::Section<paper::MatchingSection>& matching) {
        const bool numbered = paper::numbered(matching);
        for (std::size_t part = 0; part < matching.items.size(); ++part) matching_section(matching, part, numbered);
    }

    void operator()(const paper::Section<paper::CompletionStatement>& section) {
        if (!open_section(section)) return;
        std::size_t number = 0;
        for (const paper::CompletionStatement& item : section.items) {
            open_item("li", false, ++number);
            page_ << "<p class=\"text\">";
            // The full stop never wraps away from its blank.
            page_.text(item.statement) << " <span class=\"nowrap\"><span class=\"fill\"></span>.</span></p>\n";
            close_item("li");
        }
        close_section();
    }

    void operator()(const paper::Section<paper::ShortAnswerQuestion>& section) {
        if (!open_section(section)) return;
        std::size_t number = 0;
        for (const paper::ShortAnswerQuestion& item : section.items) {
            open_item("li", false, ++number);
            paragraph(item.question, "text question");
            page_ << "<div class=\"answer-space\"></div>\n";
            close_item("li");
        }
        close_section();
    }

    void operator()(const paper::Section<paper::EssayQuestion>& section) {
        if (!open_section(section)) return;
        const bool numbered = paper::numbered(section);
        std::size_t number = 0;
        for (const paper::EssayQuestion& item : section.items) {
            ++number;
            open_item("li", false, numbered ? number : 0);
            paragraph(item.question, "text question");
            for (int line = 0; line < item.lines; ++line) page_ << "<div class=\"rule\"></div>\n";
            close_item("li");
        }
        close_section();
    }

private:
    void name_line() {
        page_ << "<div class=\"name-line\"><span>Name:</span><span class=\"field\"></span>";
        if (const PointsSum total = total_points(paper_); total > 0)
            page_ << "<span>Score:</span><span class=\"score\">/ " << std::to_string(total) << "</span>";
        page_ << "</div>\n";
    }

    // The text is escaped, but the points go in as markup. Callers therefore pass what points_text
    // returns, which is digits and fixed words, or an empty string for no points.
    void directions(std::string_view text, const std::string& points) {
        page_ << "<div class=\"directions\"><span class=\"text\">";
        page_.text(text) << "</span>";
        if (!points.empty()) page_ << "<span class=\"points\">" << points << "</span>";
        page_ << "</div>\n";
    }

    // A section's start, up to its first item; false when it has no items to show.
    template <typename Item>
    bool open_section(const paper::Section<Item>& section) {
        if (section.items.empty()) return false;
        page_ << "<section class=\"" << paper::kind_of<Item>().html_name << "\">\n";
        directions(section.directions, each_and_sum_words(section.points, scored_count(section)));
        page_ << "<ol class=\"items " << (paper::numbered(section) ? digits_class(section.items.size()) : "digits-0")
              << "\">\n";
        return true;
    }

    void close_section() { page_ << "</ol>\n</section>\n"; }

    // An item's start, up to its body: the answer blank when it has one, and its number.
    void open_item(std::string_view element, bool blank, std::size_t number) {
        // The element name has to be given again to close_item, which writes the matching end tag:
        // "li" inside a list, "div" inside a matching pair.
        page_ << "<" << element << " class=\"item\">";
        if (blank) page_ << "<span class=\"blank\"></span>";
        page_ << "<div class=\"line\"><span class=\"number\">";
        // Number 0 leaves the span empty but still present, so an unnumbered item has the same
        // structure as a numbered one.
        if (number > 0) page_.number(number) << ".";
        page_ << "</span><div class=\"body\">\n";
    }

    // Ends the body, the line and the item, in the reverse of the order in which open_item started
    // them.
    void close_item(std::string_view element) { page_ << "</div></div></" << element << ">\n"; }

    void paragraph(std::string_view text, std::string_view classes = "text") {
        page_ << "<p class=\"" << classes << "\">";
        page_.text(text) << "</p>\n";
    }

    // Short answers three to a row, longer ones two or one, so that none wraps much; and never
    // so many to a row that a word does not fit its column's width.
    std::string_view choice_columns(const std::vector<std::string>& answers) const {
        std::size_t longest = 0;
        double widest_word = 0;
        for (const std::string& answer : answers) {
            longest = std::max(longest, text_width(answer));
            widest_word = std::max(widest_word, widest_word_em(answer));
        }
        const std::size_t three = options_.large_print ? 9 : 16;
        const std::size_t two = options_.large_print ? 20 : 32;
        const bool long_labels = answers.size() > 10;
        if (longest <= three && widest_word <= choice_room_em(3, long_labels)) return "columns-3";
        if (longest <= two && widest_word <= choice_room_em(2, long_labels)) return "columns-2";
        return "columns-1";
    }

    // The width a possible answer's text has in a row of `columns`, in ems of the page's type:
    // the narrower paper's (A4) text width, less the item's blank and a number of two digits,
    // the gaps between the columns and the labels (as the style sheet sets them).
    double choice_room_em(int columns, bool long_labels) const {
        constexpr double kA4TextWidthPt = 174 * 72 / 25.4;
        const double type_pt = options_.large_print ? 18 : 11;
        const double blank = options_.large_print ? 0 : 5.5 + 0.6;  // large print: above the item
        const double body = kA4TextWidthPt / type_pt - blank - (1.8 + 0.4);
        const double label = long_labels ? 3.9 : 2.1;
        return (body - 1.5 * (columns - 1)) / columns - label;
    }

    // One matching section: the statements and the answers side by side, row by row as typed.
    void matching_section(const paper::Section<paper::MatchingSection>& matching, std::size_t part, bool numbered) {
        const paper::MatchingSection& section = matching.items[part];
        page_ << "<section class=\"matching-section\">\n";
        if (numbered) page_ << "<p class=\"part\">Section " << std::to_string(part + 1) << ":</p>\n";
        directions(matching.directions, each_and_sum_words(matching.points, section.statements.size()));
        page_ << "<div class=\"" << paper::kind_of<paper::MatchingSection>().html_name << " "
              << digits_class(section.statements.size()) << " "
              << (section.answers.size() > 13 ? "labels-long" : "labels-short") << "\">\n";
        const std::size_t rows = std::max(section.statements.size(), section.answers.size());
        for (std::size_t row = 0; row < rows; ++row) {
            page_ << "<div class=\"pair\">\n";
            if (row < section.statements.size()) {
                open_item("div", true, row + 1);
                paragraph(section.statements[row]);
                close_item("div");
            } else {
                page_ << "<div></div>\n";
            }
            if (row < section.answers.size()) {
                page_ << "<div class=\"choice\"><span class=\"label\">" << matching_label(row + 1)
                      << ".</span><span class=\"text\">";
                page_.text(section.answers[row]) << "</span></div>\n";
            }
            page_ << "</div>\n";
        }
        page_ << "</div>\n</section>\n";
    }

    const paper::Paper& paper_;
    const PageOptions& options_;
    Markup page_;
};

}  // namespace

// The page object lives only for this call, so its references to the arguments cannot outlast
// them.
std::string render_html(const paper::Paper& paper, const PageOptions& options) {
    return TestPage(paper, options).render();
}

}  // namespace layouts
