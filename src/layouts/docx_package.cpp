// The document as Office Open XML (a .docx): the content types, the package's relationships,
// the document with its styles, settings and footer, and the core properties with the title.
#include <algorithm>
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
using document::Run;
using document::Table;
using document::TabStop;
using document::Twips;

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr std::string_view kMain = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr std::string_view kRelationships = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr std::string_view kPackageRelationships = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr std::string_view kContentTypes = "application/vnd.openxmlformats-officedocument.wordprocessingml.";

std::string twips(Twips value) { return std::to_string(value); }

std::string namespaces() {
    return " xmlns:w=\"" + std::string(kMain) + "\" xmlns:r=\"" + std::string(kRelationships) + "\"";
}

// The tab stops of a style: its own, with those it would take from its parent cleared.
std::string tabs_xml(const Document& doc, const ParagraphStyle& s) {
    if (s.tabs.empty()) return {};
    std::vector<std::pair<Twips, std::string>> tabs;
    for (const TabStop& tab : s.tabs) tabs.emplace_back(tab.position, tab.right ? "right" : "left");
    if (const ParagraphStyle* parent = s.parent.empty() ? nullptr : document::find_style(doc, s.parent))
        for (const TabStop& tab : document::effective_tabs(doc, *parent))
            if (std::none_of(s.tabs.begin(), s.tabs.end(),
                             [&](const TabStop& t) { return t.position == tab.position; }))
                tabs.emplace_back(tab.position, "clear");
    std::sort(tabs.begin(), tabs.end());
    std::string x = "<w:tabs>";
    for (const auto& [position, kind] : tabs) x += "<w:tab w:val=\"" + kind + "\" w:pos=\"" + twips(position) + "\"/>";
    return x + "</w:tabs>";
}

std::string paragraph_properties(const Document& doc, const ParagraphStyle& s) {
    std::string p;
    if (s.keep_with_next) p += "<w:keepNext/>";
    if (s.keep_together) p += "<w:keepLines/>";
    p += tabs_xml(doc, s);
    std::string spacing;
    if (s.space_before) spacing += " w:before=\"" + twips(*s.space_before) + "\"";
    if (s.space_after) spacing += " w:after=\"" + twips(*s.space_after) + "\"";
    if (s.exact_height > 0) spacing += " w:line=\"" + twips(s.exact_height) + "\" w:lineRule=\"exact\"";
    if (!spacing.empty()) p += "<w:spacing" + spacing + "/>";
    std::string indent;
    if (s.left_indent) indent += " w:left=\"" + twips(*s.left_indent) + "\"";
    if (s.first_line)
        indent += *s.first_line < 0 ? " w:hanging=\"" + twips(-*s.first_line) + "\""
                                    : " w:firstLine=\"" + twips(*s.first_line) + "\"";
    if (!indent.empty()) p += "<w:ind" + indent + "/>";
    if (s.centered) p += "<w:jc w:val=\"center\"/>";
    return p.empty() ? std::string() : "<w:pPr>" + p + "</w:pPr>";
}

std::string run_properties(bool bold, bool not_bold, bool italic, int size, bool underline) {
    std::string r;
    if (bold || not_bold) r += bold ? "<w:b/><w:bCs/>" : "<w:b w:val=\"0\"/><w:bCs w:val=\"0\"/>";
    if (italic) r += "<w:i/><w:iCs/>";
    if (size > 0) r += "<w:sz w:val=\"" + std::to_string(size) + "\"/><w:szCs w:val=\"" + std::to_string(size) + "\"/>";
    if (underline) r += "<w:u w:val=\"single\"/>";
    return r.empty() ? std::string() : "<w:rPr>" + r + "</w:rPr>";
}

std::string styles_xml(const Document& doc) {
    const std::string size = std::to_string(doc.font_size);
    std::string x(kDeclaration);
    x += "<w:styles" + namespaces() + "><w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"" + doc.font +
         "\" w:hAnsi=\"" + doc.font + "\" w:eastAsia=\"" + doc.asian_font + "\" w:cs=\"" + doc.font +
         "\"/><w:sz w:val=\"" + size + "\"/><w:szCs w:val=\"" + size +
         "\"/><w:lang w:val=\"en-US\"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:after=\"0\""
         " w:line=\"240\" w:lineRule=\"auto\"/></w:pPr></w:pPrDefault></w:docDefaults>";
    x += "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/><w:qFormat/>"
         "<w:pPr><w:spacing w:line=\"" +
         std::to_string(doc.line_spacing * 240 / 100) + "\" w:lineRule=\"auto\"/></w:pPr><w:rPr><w:rFonts w:ascii=\"" +
         doc.font + "\" w:hAnsi=\"" + doc.font + "\" w:eastAsia=\"" + doc.asian_font + "\" w:cs=\"" + doc.font +
         "\"/><w:sz w:val=\"" + size + "\"/><w:szCs w:val=\"" + size + "\"/></w:rPr></w:style>";
    x += "<w:style w:type=\"character\" w:default=\"1\" w:styleId=\"DefaultParagraphFont\">"
         "<w:name w:val=\"Default Paragraph Font\"/><w:uiPriority w:val=\"1\"/><w:semiHidden/></w:style>";
    x += "<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"TableNormal\"><w:name w:val=\"Normal Table\"/>"
         "<w:semiHidden/><w:tblPr><w:tblInd w:w=\"0\" w:type=\"dxa\"/><w:tblCellMar><w:top w:w=\"0\" w:type=\"dxa\"/>"
         "<w:left w:w=\"0\" w:type=\"dxa\"/><w:bottom w:w=\"0\" w:type=\"dxa\"/><w:right w:w=\"0\" w:type=\"dxa\"/>"
         "</w:tblCellMar></w:tblPr></w:style>";
    for (const ParagraphStyle& s : doc.paragraph_styles) {
        // Word's own Title and footer styles keep Word's names; the others are the document's.
        const bool built_in = s.id == "Title" || s.id == "Footer";
        x += std::string("<w:style w:type=\"paragraph\"") + (built_in ? "" : " w:customStyle=\"1\"") + " w:styleId=\"" +
             s.id + "\"><w:name w:val=\"";
        append_escaped(x, s.id == "Footer" ? std::string("footer") : s.name);
        x += "\"/><w:basedOn w:val=\"" + (s.parent.empty() ? std::string("Normal") : s.parent) + "\"/><w:qFormat/>";
        x += paragraph_properties(doc, s) + run_properties(s.bold, false, s.italic, s.font_size, false) + "</w:style>";
    }
    for (const CharacterStyle& s : doc.character_styles) {
        x += "<w:style w:type=\"character\" w:customStyle=\"1\" w:styleId=\"" + s.id + "\"><w:name w:val=\"";
        append_escaped(x, s.name);
        x += "\"/><w:basedOn w:val=\"DefaultParagraphFont\"/><w:qFormat/>" +
             run_properties(false, s.not_bold, s.italic, 0, s.underline) + "</w:style>";
    }
    return x + "</w:styles>";
}

class BodyWriter {
public:
    // The paragraph; with `section_end`, the section's properties, which end it there.
    void paragraph(const Paragraph& p, bool keep_with_next = false, std::string_view section_end = {}) {
        out_ += "<w:p><w:pPr>";
        if (!p.style.empty()) out_ += "<w:pStyle w:val=\"" + p.style + "\"/>";
        if (p.keep_with_next || keep_with_next) out_ += "<w:keepNext/>";
        out_ += section_end;
        out_ += "</w:pPr>";
        for (const Run& run : p.runs) {
            if (run.field == Field::none)
                text_run(run.text, run.style);
            else
                field(run.field == Field::page_number ? " PAGE " : " NUMPAGES ", run.text);
        }
        out_ += "</w:p>";
    }

    void table(const Table& t) {
        Twips width = 0;
        for (const Twips column : t.columns) width += column;
        out_ += "<w:tbl><w:tblPr><w:tblW w:w=\"" + twips(width) +
                "\" w:type=\"dxa\"/><w:tblInd w:w=\"0\" w:type=\"dxa\"/><w:tblLayout w:type=\"fixed\"/><w:tblCellMar>"
                "<w:left w:w=\"0\" w:type=\"dxa\"/><w:right w:w=\"0\" w:type=\"dxa\"/></w:tblCellMar>"
                "<w:tblLook w:val=\"0000\"/></w:tblPr><w:tblGrid>";
        for (const Twips column : t.columns) out_ += "<w:gridCol w:w=\"" + twips(column) + "\"/>";
        out_ += "</w:tblGrid>";
        for (std::size_t row = 0; row < t.rows.size(); ++row) {
            // A table is kept on one page by keeping each row with the next.
            const bool keep = t.keep_together && row + 1 < t.rows.size();
            out_ += "<w:tr><w:trPr><w:cantSplit/></w:trPr>";
            for (std::size_t column = 0; column < t.rows[row].size(); ++column) {
                out_ += "<w:tc><w:tcPr><w:tcW w:w=\"" + twips(t.columns[column]) + "\" w:type=\"dxa\"/></w:tcPr>";
                for (const Paragraph& p : t.rows[row][column]) paragraph(p, keep);
                out_ += "</w:tc>";
            }
            out_ += "</w:tr>";
        }
        out_ += "</w:tbl>";
    }

    std::string take() { return std::move(out_); }

private:
    void text_run(std::string_view clean, const std::string& style) {
        out_ += "<w:r>";
        if (!style.empty()) out_ += "<w:rPr><w:rStyle w:val=\"" + style + "\"/></w:rPr>";
        for (std::size_t at = 0; at < clean.size();) {
            const std::size_t tab = std::min(clean.find('\t', at), clean.size());
            if (tab > at) {
                out_ += "<w:t xml:space=\"preserve\">";
                append_escaped(out_, clean.substr(at, tab - at));
                out_ += "</w:t>";
            }
            if (tab < clean.size()) out_ += "<w:tab/>";
            at = tab + 1;
        }
        out_ += "</w:r>";
    }

    void field(std::string_view instruction, std::string_view shown) {
        out_ += "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText xml:space=\"preserve\">";
        out_ += instruction;
        out_ += "</w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>";
        append_escaped(out_, shown);
        out_ += "</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
    }

    std::string out_;
};

// A section's properties: the page, its footer and its columns; `continuous` when it follows
// the section before it on the same page.
std::string section_properties(const document::Page& page, bool continuous, int columns, Twips gap) {
    std::string x = "<w:sectPr><w:footerReference w:type=\"default\" r:id=\"rId2\"/>";
    if (continuous) x += "<w:type w:val=\"continuous\"/>";
    x += "<w:pgSz w:w=\"" + twips(page.width) + "\" w:h=\"" + twips(page.height) + "\"/><w:pgMar w:top=\"" +
         twips(page.top) + "\" w:right=\"" + twips(page.sides) + "\" w:bottom=\"" + twips(page.body_bottom) +
         "\" w:left=\"" + twips(page.sides) + "\" w:header=\"" + twips(page.bottom) + "\" w:footer=\"" +
         twips(page.bottom) + "\" w:gutter=\"0\"/>";
    if (columns > 1) x += "<w:cols w:num=\"" + std::to_string(columns) + "\" w:space=\"" + twips(gap) + "\"/>";
    return x + "</w:sectPr>";
}

// The body. Columns are a section of their own between two continuous section breaks, so
// that the word processor balances them: the sections end in the paragraph before the
// columns and in the columns' last paragraph, and the last section holds one empty paragraph.
std::string body_xml(const Document& doc) {
    BodyWriter body;
    const auto is_paragraph = [&doc](std::size_t i) { return std::holds_alternative<Paragraph>(doc.body[i]); };
    const std::size_t first = doc.columns ? doc.columns->first_block : doc.body.size();
    const std::string before = section_properties(doc.page, false, 1, 0);
    const std::string columns =
        doc.columns ? section_properties(doc.page, true, doc.columns->count, doc.columns->gap) : std::string();
    for (std::size_t i = 0; i < doc.body.size(); ++i) {
        if (i == first && (i == 0 || !is_paragraph(i - 1))) body.paragraph(Paragraph{}, false, before);
        std::string_view section_end;
        if (i + 1 == first && is_paragraph(i)) section_end = before;
        if (i >= first && i + 1 == doc.body.size() && is_paragraph(i)) section_end = columns;
        if (const Paragraph* p = std::get_if<Paragraph>(&doc.body[i]))
            body.paragraph(*p, false, section_end);
        else
            body.table(std::get<Table>(doc.body[i]));
    }
    if (first < doc.body.size() && !is_paragraph(doc.body.size() - 1)) body.paragraph(Paragraph{}, false, columns);
    // A body ends with a paragraph, and with its last section's properties.
    if (first < doc.body.size() || doc.body.empty() || !is_paragraph(doc.body.size() - 1)) body.paragraph(Paragraph{});
    return body.take() + section_properties(doc.page, first < doc.body.size(), 1, 0);
}

std::string document_xml(const Document& doc) {
    return std::string(kDeclaration) + "<w:document" + namespaces() + "><w:body>" + body_xml(doc) +
           "</w:body></w:document>";
}

std::string footer_xml(const Document& doc) {
    BodyWriter footer;
    footer.paragraph(doc.footer);
    return std::string(kDeclaration) + "<w:ftr" + namespaces() + ">" + footer.take() + "</w:ftr>";
}

std::string settings_xml() {
    return std::string(kDeclaration) + "<w:settings" + namespaces() +
           "><w:defaultTabStop w:val=\"720\"/><w:compat><w:compatSetting w:name=\"compatibilityMode\""
           " w:uri=\"http://schemas.microsoft.com/office/word\" w:val=\"15\"/></w:compat></w:settings>";
}

std::string relationship(std::string_view id, std::string_view type, std::string_view target) {
    return "<Relationship Id=\"" + std::string(id) + "\" Type=\"" + std::string(type) + "\" Target=\"" +
           std::string(target) + "\"/>";
}

std::string package_relationships() {
    return std::string(kDeclaration) + "<Relationships xmlns=\"" + std::string(kPackageRelationships) + "\">" +
           relationship("rId1", std::string(kRelationships) + "/officeDocument", "word/document.xml") +
           relationship("rId2", std::string(kPackageRelationships) + "/metadata/core-properties", "docProps/core.xml") +
           "</Relationships>";
}

std::string document_relationships() {
    return std::string(kDeclaration) + "<Relationships xmlns=\"" + std::string(kPackageRelationships) + "\">" +
           relationship("rId1", std::string(kRelationships) + "/styles", "styles.xml") +
           relationship("rId2", std::string(kRelationships) + "/footer", "footer1.xml") +
           relationship("rId3", std::string(kRelationships) + "/settings", "settings.xml") + "</Relationships>";
}

std::string content_types() {
    const auto part = [](std::string_view name, std::string_view type) {
        return "<Override PartName=\"" + std::string(name) + "\" ContentType=\"" + std::string(type) + "\"/>";
    };
    const std::string word(kContentTypes);
    return std::string(kDeclaration) +
           "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
           "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
           "<Default Extension=\"xml\" ContentType=\"application/xml\"/>" +
           part("/word/document.xml", word + "document.main+xml") + part("/word/styles.xml", word + "styles+xml") +
           part("/word/settings.xml", word + "settings+xml") + part("/word/footer1.xml", word + "footer+xml") +
           part("/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml") + "</Types>";
}

std::string core_properties(const Document& doc) {
    std::string x(kDeclaration);
    x += "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\""
         " xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>";
    append_escaped(x, doc.title);
    return x + "</dc:title></cp:coreProperties>";
}

}  // namespace

std::string docx_package(const Document& doc) {
    return archive::zip_archive({{"[Content_Types].xml", content_types(), false},
                                 {"_rels/.rels", package_relationships(), false},
                                 {"word/document.xml", document_xml(doc), false},
                                 {"word/_rels/document.xml.rels", document_relationships(), false},
                                 {"word/styles.xml", styles_xml(doc), false},
                                 {"word/settings.xml", settings_xml(), false},
                                 {"word/footer1.xml", footer_xml(doc), false},
                                 {"docProps/core.xml", core_properties(doc), false}});
}

}  // namespace layouts
