#include "layouts/document_styles.hpp"

#include <cmath>
#include <utility>

#include "layouts/page_frame.hpp"

namespace layouts {
namespace {

using document::ParagraphStyle;
using document::TabStop;
using document::Twips;

// The sizes of the print view's style sheet, in its type's em.
struct Measures {
    int type_pt;      // the type's size
    double leading;   // line height, in em
    double item_gap;  // room above each item
    double blank;     // an answer blank's width
    double rule;      // an essay's ruled line's height
    int footer_pt;    // the footer's type
};

constexpr Measures kRegular{11, 1.35, 0.7, 5.5, 2.3, 10};
constexpr Measures kLarge{18, 1.5, 1.1, 6.0, 2.2, 14};
constexpr double kNumber = 2.4;  // the number's column, up to three digits
constexpr double kNumberGap = 0.4;
constexpr double kBlankGap = 0.6;
constexpr double kLabel = 2.1;  // "AB." and the room after it
constexpr double kColumnGap = 1.5;
constexpr double kMatchingGap = 2.0;

const Measures& measures(const PageOptions& options) { return options.large_print ? kLarge : kRegular; }

class Sizes {
public:
    explicit Sizes(const PageOptions& options) : m_(measures(options)), large_(options.large_print) {}
    Twips em(double count) const { return static_cast<Twips>(std::lround(count * m_.type_pt * 20)); }
    int half_points(double count) const { return static_cast<int>(std::lround(count * m_.type_pt * 2)); }
    const Measures& m() const { return m_; }
    // Where an item's text starts: after its number, and after its blank when it has one.
    Twips item_indent(bool blank) const { return em(indent_of(blank ? m_.blank : 0, kNumber)); }
    std::vector<TabStop> item_tabs(bool blank) const { return tabs_of(blank ? m_.blank : 0, kNumber); }
    // A matching statement's: in large print a narrower blank and number, so that the
    // statements keep room beside their answers.
    double matching_blank() const { return large_ ? 4.0 : m_.blank; }
    double matching_number() const { return large_ ? 1.8 : kNumber; }
    Twips matching_indent() const { return em(indent_of(matching_blank(), matching_number())); }
    std::vector<TabStop> matching_tabs() const { return tabs_of(matching_blank(), matching_number()); }
    // Where the text of an item with a blank starts: after the blank, or in large print, where
    // the blank stands above the item, after the number alone.
    Twips question_indent() const { return item_indent(!large_); }

private:
    static double indent_of(double blank, double number) {
        return (blank > 0 ? blank + kBlankGap : 0) + number + kNumberGap;
    }
    // A blank (none when 0), a number at the right of its column, and the text's start.
    std::vector<TabStop> tabs_of(double blank, double number) const {
        std::vector<TabStop> tabs;
        const double before = blank > 0 ? blank + kBlankGap : 0;
        if (blank > 0) tabs.push_back({em(blank), false});
        tabs.push_back({em(before + number), true});
        tabs.push_back({em(indent_of(blank, number)), false});
        return tabs;
    }

    const Measures& m_;
    bool large_;
};

document::Page page_of(PaperSize size) {
    document::Page page;
    if (size == PaperSize::letter) {
        page.width = 12240;
        page.height = 15840;
    } else {
        page.width = 11906;
        page.height = 16838;
    }
    page.top = 907;           // 16 mm
    page.sides = 1020;        // 18 mm
    page.body_bottom = 1134;  // 20 mm
    page.bottom = 567;        // 10 mm
    return page;
}

ParagraphStyle named(const char* id, const char* name, const char* parent = "") {
    ParagraphStyle s;
    s.id = id;
    s.name = name;
    s.parent = parent;
    return s;
}

// The styles of the test's page.
void add_test_styles(std::vector<ParagraphStyle>& styles, const Sizes& z, Twips width) {
    ParagraphStyle title = named(style::kTitle, "Title");
    title.bold = true;
    title.font_size = z.half_points(1.15);
    title.tabs = {{width, true}};
    title.keep_with_next = true;
    styles.push_back(title);

    ParagraphStyle topic = named(style::kTopic, "Topic");
    topic.font_size = z.half_points(1.1);
    topic.keep_with_next = true;
    styles.push_back(topic);

    ParagraphStyle version = named(style::kVersion, "Version");
    version.bold = true;
    version.keep_with_next = true;
    styles.push_back(version);

    ParagraphStyle name_line = named(style::kNameLine, "Name Line");
    name_line.space_before = z.em(0.9);
    name_line.space_after = z.em(1.2);
    const Twips name_end = width - z.em(1.5 + 4 + 9);
    name_line.tabs = {{name_end, false}, {name_end + z.em(1.5), false}, {width - z.em(3), false}, {width, true}};
    styles.push_back(name_line);

    ParagraphStyle general = named(style::kGeneral, "General Directions");
    general.space_after = z.em(0.4);
    styles.push_back(general);

    ParagraphStyle directions = named(style::kDirections, "Directions");
    directions.bold = true;
    directions.space_before = z.em(1.1);
    directions.keep_together = true;
    directions.keep_with_next = true;
    directions.tabs = {{width, true}};
    styles.push_back(directions);

    ParagraphStyle part = named(style::kPart, "Part");
    part.bold = true;
    part.space_before = z.em(1.1);
    part.keep_with_next = true;
    styles.push_back(part);

    ParagraphStyle item = named(style::kItem, "Item");
    item.left_indent = z.item_indent(false);
    item.first_line = -z.item_indent(false);
    item.space_before = z.em(z.m().item_gap);
    item.keep_together = true;
    item.tabs = z.item_tabs(false);
    styles.push_back(item);

    ParagraphStyle with_blank = named(style::kItemWithBlank, "Item with Blank", style::kItem);
    with_blank.left_indent = z.item_indent(true);
    with_blank.first_line = -z.item_indent(true);
    with_blank.tabs = z.item_tabs(true);
    styles.push_back(with_blank);

    ParagraphStyle statement = named(style::kMatchingStatement, "Matching Statement", style::kItemWithBlank);
    statement.left_indent = z.matching_indent();
    statement.first_line = -z.matching_indent();
    statement.tabs = z.matching_tabs();
    styles.push_back(statement);

    ParagraphStyle answer_blank = named(style::kAnswerBlank, "Answer Blank", style::kItem);
    answer_blank.left_indent = 0;
    answer_blank.first_line = 0;
    answer_blank.keep_with_next = true;
    answer_blank.tabs = {{z.em(z.m().blank), false}};
    styles.push_back(answer_blank);

    ParagraphStyle under_blank = named(style::kItemUnderBlank, "Item under Blank", style::kItem);
    under_blank.space_before = z.em(0.3);
    styles.push_back(under_blank);

    const Twips indent = z.question_indent();
    ParagraphStyle answer = named(style::kAnswer, "Answer", style::kItem);
    answer.left_indent = indent + z.em(kLabel);
    answer.first_line = -z.em(kLabel);
    answer.space_before = z.em(0.15);
    answer.tabs = {{indent + z.em(kLabel), false}};
    styles.push_back(answer);

    for (const int columns : {2, 3}) {
        ParagraphStyle row = columns == 2 ? named(style::kAnswersTwo, "Answers in Two Columns", style::kAnswer)
                                          : named(style::kAnswersThree, "Answers in Three Columns", style::kAnswer);
        row.left_indent = indent;
        row.first_line = 0;
        const Twips pitch = (width - indent + z.em(kColumnGap)) / columns;
        row.tabs.clear();
        for (int column = 0; column < columns; ++column) {
            if (column > 0) row.tabs.push_back({indent + column * pitch, false});
            row.tabs.push_back({indent + column * pitch + z.em(kLabel), false});
        }
        styles.push_back(row);
    }

    ParagraphStyle matching_answer = named(style::kMatchingAnswer, "Matching Answer", style::kAnswer);
    matching_answer.left_indent = z.em(kMatchingGap + kLabel);
    matching_answer.first_line = -z.em(kLabel);
    matching_answer.space_before = z.em(z.m().item_gap);
    matching_answer.tabs = {{z.em(kMatchingGap + kLabel), false}};
    styles.push_back(matching_answer);

    ParagraphStyle space = named(style::kAnswerSpace, "Answer Space");
    space.exact_height = z.em(4 * z.m().leading);
    styles.push_back(space);

    ParagraphStyle rule = named(style::kRule, "Rule");
    rule.left_indent = z.item_indent(false);
    rule.exact_height = z.em(z.m().rule);
    rule.keep_together = true;
    rule.tabs = {{width, true}};
    styles.push_back(rule);
}

// The styles of the key's page, its sections in columns `width` wide.
void add_key_styles(std::vector<ParagraphStyle>& styles, const Sizes& z, Twips width) {
    ParagraphStyle title = named(style::kKeyTitle, "Key Title");
    title.bold = true;
    title.font_size = z.half_points(1.15);
    title.space_before = z.em(0.4);
    title.space_after = z.em(0.2);
    styles.push_back(title);

    ParagraphStyle total = named(style::kKeyTotal, "Key Total");
    total.space_after = z.em(0.2);
    styles.push_back(total);

    ParagraphStyle heading = named(style::kKeyHeading, "Key Heading");
    heading.bold = true;
    heading.space_before = z.em(0.5);
    heading.space_after = z.em(0.15);
    heading.keep_with_next = true;
    heading.keep_together = true;
    heading.tabs = {{width, true}};
    styles.push_back(heading);

    ParagraphStyle part = named(style::kKeyPart, "Key Part", style::kKeyHeading);
    part.space_before = z.em(0.2);
    part.space_after = z.em(0.1);
    styles.push_back(part);

    ParagraphStyle key = named(style::kKey, "Key");
    key.left_indent = z.em(2.6);
    key.first_line = -z.em(2.6);
    key.keep_together = true;
    key.tabs = {{z.em(2.6), false}};
    styles.push_back(key);
}

void add_header(std::vector<document::Block>& body, const paper::Paper& paper) {
    if (paper.version) body.emplace_back(text_paragraph(style::kVersion, std::string("Version ") + *paper.version));
    if (!paper.header) return;
    document::Paragraph course = text_paragraph(style::kTitle, paper.header->course);
    course.runs.push_back({"\t", "", document::Field::none});
    course.runs.push_back({document::clean_text(paper.header->date), style::kDate, document::Field::none});
    body.emplace_back(std::move(course));
    body.emplace_back(text_paragraph(style::kTopic, paper.header->topic));
}

std::vector<document::CharacterStyle> character_styles() {
    std::vector<document::CharacterStyle> styles(4);
    styles[0].id = style::kBlank;
    styles[0].name = "Blank";
    styles[0].underline = true;
    styles[1].id = style::kPoints;
    styles[1].name = "Points";
    styles[1].italic = true;
    styles[1].not_bold = true;
    styles[2].id = style::kDate;
    styles[2].name = "Date";
    styles[2].not_bold = true;
    styles[3].id = style::kNoKey;
    styles[3].name = "No Key";
    styles[3].italic = true;
    return styles;
}

}  // namespace

document::Paragraph text_paragraph(const char* style, std::string_view user_text) {
    return {style, {{document::clean_text(user_text), "", document::Field::none}}, false};
}

document::Document document_frame(const paper::Paper& paper, const PageOptions& options, std::string_view what) {
    const Sizes z(options);
    document::Document doc;
    doc.title = document::clean_text(page_title(paper, options, what));
    doc.page = page_of(options.paper_size);
    doc.font = "DejaVu Serif";
    doc.asian_font = "WenQuanYi Micro Hei";
    doc.font_size = z.m().type_pt * 2;
    doc.line_spacing = static_cast<int>(std::lround(z.m().leading * 88));  // the font's own line is 1.14 em
    const Twips width = doc.page.text_width();
    add_test_styles(doc.paragraph_styles, z, width);
    // The key's sections stand two columns to the page, 2 em apart.
    add_key_styles(doc.paragraph_styles, z, (width - z.em(2)) / 2);
    ParagraphStyle footer = named(style::kFooter, "Footer");
    footer.font_size = z.m().footer_pt * 2;
    footer.centered = true;
    doc.paragraph_styles.push_back(footer);
    doc.character_styles = character_styles();
    doc.footer.style = style::kFooter;
    doc.footer.runs = {{"Page ", "", document::Field::none},
                       {"1", "", document::Field::page_number},
                       {" of ", "", document::Field::none},
                       {"1", "", document::Field::page_count}};
    add_header(doc.body, paper);
    return doc;
}

std::vector<document::Twips> matching_columns(const document::Document& frame, const PageOptions& options) {
    const Twips width = frame.page.text_width();
    // The statements take 11 parts of 20; in large print, where their blanks and numbers take
    // more of them, 3 of 5.
    const Twips statements = options.large_print ? width * 3 / 5 : width * 11 / 20;
    return {statements, width - statements};
}

document::Run points_run(std::string_view points) {
    std::string unbroken;
    for (const char c : points) unbroken += c == ' ' ? std::string("\xC2\xA0") : std::string(1, c);
    return {std::move(unbroken), style::kPoints, document::Field::none};
}

std::string fill_blank(const PageOptions& options) {
    // An underscore is about half an em: 11 em, or 8 in large print. Underscores show in every
    // reader, also where a line breaks before them.
    return std::string(options.large_print ? 16 : 22, '_');
}

}  // namespace layouts
