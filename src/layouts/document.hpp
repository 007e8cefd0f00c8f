#pragma once
// A word-processor document as data: the page, named styles, and a body of paragraphs and
// tables. The test's and the key's documents are built as one of these; the ODT and the DOCX
// writers each turn it into their package, so the two formats say the same thing.
//
// Lengths are in twips (twentieths of a point). Tab stops are measured from the left edge of
// the text area (of the page, or of a table's cell), whatever the paragraph's indent.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace layouts::document {

using Twips = int;

struct TabStop {
    Twips position = 0;
    bool right = false;  // the text before the next stop ends at it
};

// A named paragraph style. Each is based on `parent` (an id; empty: the document's root
// style, which holds the font), and only what it sets differs from its parent.
struct ParagraphStyle {
    std::string id;    // letters and digits only: the name inside the package
    std::string name;  // what the word processor shows
    std::string parent;
    int font_size = 0;  // in half points; 0: the parent's
    bool bold = false;
    bool italic = false;
    std::optional<Twips> left_indent;
    std::optional<Twips> first_line;  // negative: a hanging first line
    std::optional<Twips> space_before;
    std::optional<Twips> space_after;
    Twips exact_height = 0;  // the height of each line, when not 0
    bool keep_together = false;
    bool keep_with_next = false;
    bool centered = false;
    std::vector<TabStop> tabs;  // none: the parent's
};

// A named character style.
struct CharacterStyle {
    std::string id;
    std::string name;
    bool underline = false;
    bool italic = false;
    bool not_bold = false;
};

// What a run holds: text, or a field the word processor fills in.
enum class Field { none, page_number, page_count };

// Text with one character style (an id; empty: the paragraph's own). The text is already
// clean (see clean_text): well-formed UTF-8 with no control character but the tab, which
// stands for a tab.
struct Run {
    std::string text;
    std::string style;
    Field field = Field::none;
};

struct Paragraph {
    std::string style;
    std::vector<Run> runs;
    bool keep_with_next = false;  // on top of what the style says
};

// A table without borders: a row never splits, and with `keep_together` the whole table stays
// on one page when it fits one.
struct Table {
    std::string name;            // letters, digits and spaces: unique in the document
    std::vector<Twips> columns;  // the width of each column
    using Cell = std::vector<Paragraph>;
    std::vector<std::vector<Cell>> rows;  // each with one cell per column
    bool keep_together = false;
};

using Block = std::variant<Paragraph, Table>;

struct Page {
    Twips width = 0;
    Twips height = 0;
    Twips top = 0;
    Twips bottom = 0;       // the margin under the footer
    Twips body_bottom = 0;  // the margin under the body, the footer within it
    Twips sides = 0;
    Twips text_width() const { return width - 2 * sides; }
};

// The body from one of its blocks on, set in columns that the word processor balances.
struct Columns {
    std::size_t first_block = 0;
    int count = 2;
    Twips gap = 0;
};

struct Document {
    std::string title;  // clean text, as a run's
    Page page;
    // The root style's font, its size in half points and its line spacing in per cent.
    std::string font;
    std::string asian_font;
    int font_size = 0;
    int line_spacing = 100;
    std::vector<ParagraphStyle> paragraph_styles;
    std::vector<CharacterStyle> character_styles;
    std::vector<Block> body;
    std::optional<Columns> columns;
    Paragraph footer;
};

// User bytes as a run may hold them: a byte outside a well-formed character, a control
// character (every one but the tab), a C1 control or a noncharacter becomes U+FFFD.
std::string clean_text(std::string_view bytes);

}  // namespace layouts::document
