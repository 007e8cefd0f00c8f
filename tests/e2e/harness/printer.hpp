#pragma once
// The print view's tests print pages as a teacher would: headless Chromium turns a page into a
// PDF, and poppler's tools read it back (the words with their places, the paper size, the
// fonts). A strict HTML5 parser checks the page first. Every run of a tool is bounded.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_dir.hpp"

namespace e2e {

// What is not installed, in words, or none when every tool the printing tests use is there.
std::optional<std::string> missing_print_tools();

// html5lib's strict parse of dir/html_name: its error, or empty when the page parses.
std::string strict_html_errors(const support::TempDir& dir, std::string_view html_name);

// Prints dir/html_name to dir/pdf_name with headless Chromium, without the browser's own
// header and footer. Throws when the browser fails or writes no PDF.
void print_to_pdf(const support::TempDir& dir, std::string_view html_name, std::string_view pdf_name);

// A word of a printed page and its box, in points from the page's top left corner.
struct Word {
    std::string text;
    double left;
    double top;
    double right;
    double bottom;
};

struct PrintedPage {
    double width;
    double height;
    std::vector<Word> words;  // in poppler's reading order
    std::string text;         // the page as `pdftotext -layout` lays it out
};

struct Printed {
    std::vector<PrintedPage> pages;
    std::string title;                          // the document's title, as pdfinfo reads it
    std::vector<std::string> unembedded_fonts;  // names of fonts the PDF does not hold
};

Printed read_pdf(const support::TempDir& dir, std::string_view pdf_name);

// Words `prefix`w1 to `prefix`wN, joined by spaces: an item's words of its own, each of them
// found once in a whole test, so that the item can be found on its page.
std::string words(const std::string& prefix, int count);
// The words of `text`, between spaces.
std::vector<std::string> split(const std::string& text);

}  // namespace e2e
