// The document as an OpenDocument text, version 1.3: "mimetype" first and stored, then the
// manifest, the content, the styles and the metadata.
#include <string_view>

#include "archive/zip_archive.hpp"
#include "layouts/document_xml.hpp"
#include "layouts/word_documents.hpp"

namespace layouts {
namespace {

using document::append_escaped;
using document::Block;
using document::CharacterStyle;
using document::Document;
using document::Field;
using document::Paragraph;
using document::ParagraphStyle;
using document::points;
using document::Run;
using document::Table;
using document::TabStop;
using document::Twips;

constexpr std::string_view kMediaType = "application/vnd.oasis.opendocument.text";
constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
constexpr std::string_view kNamespaces =
    " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
    " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
    " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
    " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
    " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
    " xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\""
    " office:version=\"1.3\"";
// The root style's name in OpenDocument ("Default Paragraph Style").
constexpr std::string_view kRoot = "Standard";

std::string font_size(int half_points) {
    return std::to_string(half_points / 2) + (half_points % 2 != 0 ? ".5pt" : "pt");
}

// The style:text-properties of a size and weights, or nothing when none is set.
std::string text_properties(int size, bool bold, bool not_bold, bool italic, bool underline) {
    std::string p;
    if (size > 0) {
        const std::string s = font_size(size);
        p += " fo:font-size=\"" + s + "\" style:font-size-asian=\"" + s + "\" style:font-size-complex=\"" + s + "\"";
    }
    if (bold || not_bold) {
        const std::string w = bold ? "bold" : "normal";
        p += " fo:font-weight=\"" + w + "\" style:font-weight-asian=\"" + w + "\" style:font-weight-complex=\"" + w +
             "\"";
    }
    if (italic) p += " fo:font-style=\"italic\" style:font-style-asian=\"italic\" style:font-style-complex=\"italic\"";
    if (underline)
        p += " style:text-underline-style=\"solid\" style:text-underline-width=\"auto\""
             " style:text-underline-color=\"font-color\"";
    return p.empty() ? std::string() : "<style:text-properties" + p + "/>";
}

// OpenDocument measures tab stops from the paragraph's indent.
std::string tab_stops(const std::vector<TabStop>& tabs, Twips indent) {
    std::string x = "<style:tab-stops>";
    for (const TabStop& tab : tabs) {
        x += "<style:tab-stop style:position=\"" + points(tab.position - indent) + "\"";
        if (tab.right) x += " style:type=\"right\"";
        x += "/>";
    }
    return x + "</style:tab-stops>";
}

std::string paragraph_properties(const Document& doc, const ParagraphStyle& s) {
    std::string p;
    const auto length = [&p](const char* name, const std::optional<Twips>& value) {
        if (value) p += std::string(" ") + name + "=\"" + points(*value) + "\"";
    };
    length("fo:margin-left", s.left_indent);
    length("fo:text-indent", s.first_line);
    length("fo:margin-top", s.space_before);
    length("fo:margin-bottom", s.space_after);
    if (s.exact_height > 0) p += " fo:line-height=\"" + points(s.exact_height) + "\"";
    if (s.keep_together) p += " fo:keep-together=\"always\"";
    if (s.keep_with_next) p += " fo:keep-with-next=\"always\"";
    if (s.centered) p += " fo:text-align=\"center\"";
    if (p.empty() && s.tabs.empty()) return {};
    if (s.tabs.empty()) return "<style:paragraph-properties" + p + "/>";
    return "<style:paragraph-properties" + p + ">" + tab_stops(s.tabs, document::effective_indent(doc, s)) +
           "</style:paragraph-properties>";
}

std::string named_styles(const Document& doc) {
    std::string x;
    for (const ParagraphStyle& s : doc.paragraph_styles) {
        x += "<style:style style:name=\"" + s.id + "\" style:display-name=\"";
        append_escaped(x, s.name);
        x += "\" style:family=\"paragraph\" style:parent-style-name=\"" +
             (s.parent.empty() ? std::string(kRoot) : s.parent) + "\">";
        x += paragraph_properties(doc, s) + text_properties(s.font_size, s.bold, false, s.italic, false) +
             "</style:style>";
    }
    for (const CharacterStyle& s : doc.character_styles) {
        x += "<style:style style:name=\"" + s.id + "\" style:display-name=\"";
        append_escaped(x, s.name);
        x += "\" style:family=\"text\">" + text_properties(0, false, s.not_bold, s.italic, s.underline) +
             "</style:style>";
    }
    return x;
}

// The body's XML. Spaces that XML would fold (one after another, or at a paragraph's ends)
// are written as text:s.
class BodyWriter {
public:
    void paragraph(const Paragraph& p) {
        out_ += "<text:p text:style-name=\"";
        out_ += p.keep_with_next ? "Next" + p.style : p.style;
        out_ += "\">";
        bool after_text = false;
        for (const Run& run : p.runs) {
            if (!run.style.empty()) out_ += "<text:span text:style-name=\"" + run.style + "\">";
            if (run.field == Field::page_number) {
                out_ += "<text:page-number text:select-page=\"current\">";
                text(run.text, after_text);
                out_ += "</text:page-number>";
            } else if (run.field == Field::page_count) {
                out_ += "<text:page-count>";
                text(run.text, after_text);
                out_ += "</text:page-count>";
            } else {
                text(run.text, after_text);
            }
            if (!run.style.empty()) out_ += "</text:span>";
        }
        out_ += "</text:p>";
    }

    void table(const Table& t, std::size_t number) {
        const std::string name = "Table" + std::to_string(number);
        out_ += "<table:table table:name=\"";
        append_escaped(out_, t.name);
        out_ += "\" table:style-name=\"" + name + "\">";
        for (std::size_t column = 0; column < t.columns.size(); ++column)
            out_ += "<table:table-column table:style-name=\"" + name + "." + static_cast<char>('A' + column) + "\"/>";
        for (const auto& row : t.rows) {
            out_ += "<table:table-row table:style-name=\"Row\">";
            for (const Table::Cell& cell : row) {
                out_ += "<table:table-cell table:style-name=\"Cell\" office:value-type=\"string\">";
                for (const Paragraph& p : cell) paragraph(p);
                out_ += "</table:table-cell>";
            }
            out_ += "</table:table-row>";
        }
        out_ += "</table:table>";
    }

    void markup(std::string_view xml) { out_ += xml; }

    std::string take() { return std::move(out_); }

private:
    void text(std::string_view clean, bool& after_text) {
        for (std::size_t i = 0; i < clean.size(); ++i) {
            const char c = clean[i];
            if (c == '\t') {
                out_ += "<text:tab/>";
                after_text = false;
            } else if (c == ' ') {
                const bool before_text = i + 1 < clean.size() && clean[i + 1] != ' ' && clean[i + 1] != '\t';
                out_ += after_text && before_text ? " " : "<text:s/>";
                after_text = false;
            } else {
                append_escaped(out_, std::string_view(&clean[i], 1));
                after_text = true;
            }
        }
    }

    std::string out_;
};

std::string footer_xml(const Document& doc) {
    BodyWriter footer;
    footer.paragraph(doc.footer);
    return footer.take();
}

std::string styles_xml(const Document& doc) {
    const std::string size = font_size(doc.font_size);
    std::string x(kDeclaration);
    x += "<office:document-styles";
    x += kNamespaces;
    x += "><office:font-face-decls>";
    for (const std::string* font : {&doc.font, &doc.asian_font})
        x += "<style:font-face style:name=\"" + *font + "\" svg:font-family=\"'" + *font + "'\"/>";
    x += "</office:font-face-decls><office:styles>";
    x += "<style:default-style style:family=\"paragraph\"><style:paragraph-properties style:tab-stop-distance=\"36pt\""
         " style:writing-mode=\"lr-tb\"/><style:text-properties style:font-name=\"" +
         doc.font + "\" fo:font-size=\"" + size + "\" fo:language=\"en\" fo:country=\"US\" style:font-name-asian=\"" +
         doc.asian_font + "\" style:font-size-asian=\"" + size + "\" style:font-name-complex=\"" + doc.font +
         "\" style:font-size-complex=\"" + size + "\"/></style:default-style>";
    x += "<style:style style:name=\"Standard\" style:family=\"paragraph\" style:class=\"text\">"
         "<style:paragraph-properties fo:line-height=\"" +
         std::to_string(doc.line_spacing) + "%\" fo:orphans=\"2\" fo:widows=\"2\"/></style:style>";
    x += named_styles(doc);
    x += "</office:styles><office:automatic-styles><style:page-layout style:name=\"Page\">"
         "<style:page-layout-properties fo:page-width=\"" +
         points(doc.page.width) + "\" fo:page-height=\"" + points(doc.page.height) +
         "\" style:print-orientation=\"portrait\" fo:margin-top=\"" + points(doc.page.top) + "\" fo:margin-bottom=\"" +
         points(doc.page.bottom) + "\" fo:margin-left=\"" + points(doc.page.sides) + "\" fo:margin-right=\"" +
         points(doc.page.sides) +
         "\"/><style:footer-style>"
         "<style:header-footer-properties fo:min-height=\"0pt\" fo:margin-top=\"" +
         points((doc.page.body_bottom - doc.page.bottom) / 2) +
         "\"/></style:footer-style></style:page-layout></office:automatic-styles>"
         "<office:master-styles><style:master-page style:name=\"Standard\" style:page-layout-name=\"Page\">"
         "<style:footer>" +
         footer_xml(doc) + "</style:footer></style:master-page></office:master-styles></office:document-styles>";
    return x;
}

// The automatic styles of the content: each named paragraph style kept with the next
// paragraph, and each table's width and columns.
std::string automatic_styles(const Document& doc) {
    std::string x = "<office:automatic-styles>";
    for (const ParagraphStyle& s : doc.paragraph_styles)
        x += "<style:style style:name=\"Next" + s.id + "\" style:family=\"paragraph\" style:parent-style-name=\"" +
             s.id + "\"><style:paragraph-properties fo:keep-with-next=\"always\"/></style:style>";
    std::size_t number = 0;
    for (const Block& block : doc.body) {
        const Table* t = std::get_if<Table>(&block);
        if (t == nullptr) continue;
        const std::string name = "Table" + std::to_string(++number);
        Twips width = 0;
        for (const Twips column : t->columns) width += column;
        x += "<style:style style:name=\"" + name + "\" style:family=\"table\"><style:table-properties style:width=\"" +
             points(width) + "\" table:align=\"left\"" +
             (t->keep_together ? " style:may-break-between-rows=\"false\"" : "") + "/></style:style>";
        for (std::size_t column = 0; column < t->columns.size(); ++column)
            x += "<style:style style:name=\"" + name + "." + static_cast<char>('A' + column) +
                 "\" style:family=\"table-column\"><style:table-column-properties style:column-width=\"" +
                 points(t->columns[column]) + "\"/></style:style>";
    }
    if (doc.columns)
        x += "<style:style style:name=\"Columns\" style:family=\"section\"><style:section-properties>"
             "<style:columns fo:column-count=\"" +
             std::to_string(doc.columns->count) + "\" fo:column-gap=\"" + points(doc.columns->gap) +
             "\"/></style:section-properties></style:style>";
    x += "<style:style style:name=\"Row\" style:family=\"table-row\"><style:table-row-properties"
         " fo:keep-together=\"always\"/></style:style>"
         "<style:style style:name=\"Cell\" style:family=\"table-cell\"><style:table-cell-properties"
         " fo:padding=\"0pt\" fo:border=\"none\"/></style:style>";
    return x + "</office:automatic-styles>";
}

std::string content_xml(const Document& doc) {
    BodyWriter body;
    std::size_t tables = 0;
    for (std::size_t i = 0; i < doc.body.size(); ++i) {
        if (doc.columns && doc.columns->first_block == i)
            body.markup("<text:section text:style-name=\"Columns\" text:name=\"Columns\">");
        if (const Paragraph* p = std::get_if<Paragraph>(&doc.body[i]))
            body.paragraph(*p);
        else
            body.table(std::get<Table>(doc.body[i]), ++tables);
    }
    if (doc.columns && doc.columns->first_block < doc.body.size()) body.markup("</text:section>");
    std::string x(kDeclaration);
    x += "<office:document-content";
    x += kNamespaces;
    x += '>';
    x += automatic_styles(doc);
    x += "<office:body><office:text>";
    x += body.take();
    x += "</office:text></office:body></office:document-content>";
    return x;
}

std::string meta_xml(const Document& doc) {
    std::string x(kDeclaration);
    x += "<office:document-meta xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
         " xmlns:meta=\"urn:oasis:names:tc:opendocument:xmlns:meta:1.0\""
         " xmlns:dc=\"http://purl.org/dc/elements/1.1/\" office:version=\"1.3\">"
         "<office:meta><meta:generator>zuftest</meta:generator><dc:title>";
    append_escaped(x, doc.title);
    return x + "</dc:title></office:meta></office:document-meta>";
}

std::string manifest_xml() {
    std::string x(kDeclaration);
    x += "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\""
         " manifest:version=\"1.3\"><manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.3\""
         " manifest:media-type=\"";
    x += kMediaType;
    x += "\"/>";
    for (const char* part : {"content.xml", "styles.xml", "meta.xml"})
        x += std::string("<manifest:file-entry manifest:full-path=\"") + part + "\" manifest:media-type=\"text/xml\"/>";
    return x + "</manifest:manifest>";
}

}  // namespace

std::string odt_package(const Document& doc) {
    return archive::zip_archive({{"mimetype", std::string(kMediaType), true},
                                 {"META-INF/manifest.xml", manifest_xml(), false},
                                 {"content.xml", content_xml(doc), false},
                                 {"styles.xml", styles_xml(doc), false},
                                 {"meta.xml", meta_xml(doc), false}});
}

}  // namespace layouts
