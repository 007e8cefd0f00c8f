/*
 * Writes the parts of a page that lie around its questions and does the sums for points. A page
 * begins with open_page, which leaves the body open, and must end with close_page; the header
 * block goes between them. Points of 0 or below count as none in both the wording and the total,
 * so the two agree.
 */
#include "layouts/page_frame.hpp"

#include "layouts/html_text.hpp"
#include "layouts/page_style.hpp"

namespace layouts {
namespace {

std::string plural(long value, std::string_view one) {
    std::string words = std::to_string(value) + " " + std::string(one);
    if (value != 1) words += 's';
    return words;
}

template <typename Item>
long section_points(const std::optional<paper::Section<Item>>& section) {
    // A missing section and one without points both add nothing to the total.
    if (!section || section->points <= 0) return 0;
    return static_cast<long>(section->points) * static_cast<long>(section->items.size());
}

}  // namespace

std::string page_title(const paper::Paper& paper, const PageOptions& options, std::string_view what) {
    std::string title;
    if (paper.header) {
        title = paper.header->course;
        // The dash is added only between two non-empty parts, so a topic alone has none in front.
        if (!title.empty() && !paper.header->topic.empty()) title += " - ";
        title += paper.header->topic;
    }
    // Also catches a header whose fields are empty or hold only spaces. This comes before the
    // version is added, since "Version A" alone would hide the missing title.
    if (title.find_first_not_of(' ') == std::string::npos) title = options.file_name;
    if (paper.version) title += std::string(" - Version ") + *paper.version;
    if (!what.empty()) title += " - " + std::string(what);
    return title;
}

void open_page(Markup& page, std::string_view title, const PageOptions& options) {
    page << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
    // The title may hold user text and is escaped; the style sheet is markup and goes in as it is.
    page.text(title) << "</title>\n<style>\n" << page_style(options) << "</style>\n</head>\n<body>\n";
}

void close_page(Markup& page) { page << "</body>\n</html>\n"; }

void write_header(Markup& page, const paper::Paper& paper) {
    if (!paper.header && !paper.version) return;
    page << "<header class=\"head\">\n";
    // The version is a single character, viewed in place as a string of length 1.
    if (paper.version) page << "<p class=\"version\">Version " << std::string_view(&*paper.version, 1) << "</p>\n";
    if (paper.header) {
        page << "<div class=\"course-line\"><span class=\"course text\">";
        page.text(paper.header->course) << "</span><span class=\"date text\">";
        page.text(paper.header->date) << "</span></div>\n<p class=\"topic text\">";
        page.text(paper.header->topic) << "</p>\n";
    }
    page << "</header>\n";
}

std::string points_text(paper::Points each, std::size_t items) {
    if (each <= 0) return {};
    // Widened to long before multiplying. One item worth 1 gives "1 point each, 1 point", as each
    // number takes its own plural.
    return plural(each, "point") + " each, " + plural(static_cast<long>(each) * static_cast<long>(items), "point");
}

std::size_t matching_statements(const paper::Section<paper::MatchingSection>& matching) {
    std::size_t statements = 0;
    for (const paper::MatchingSection& section : matching.items) statements += section.statements.size();
    return statements;
}

// Matching is added apart because its points count per statement, not per section: at 2 points,
// sections of five and four statements add 18.
long total_points(const paper::Paper& paper) {
    long total = section_points(paper.true_false) + section_points(paper.multiple_choice) +
                 section_points(paper.completion) + section_points(paper.short_answer) + section_points(paper.essay);
    if (paper.matching && paper.matching->points > 0)
        total += static_cast<long>(paper.matching->points) * static_cast<long>(matching_statements(*paper.matching));
    return total;
}

}  // namespace layouts
