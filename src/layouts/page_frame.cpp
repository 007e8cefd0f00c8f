#include "layouts/page_frame.hpp"

#include "layouts/html_text.hpp"
#include "layouts/page_style.hpp"

namespace layouts {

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

}  // namespace layouts
