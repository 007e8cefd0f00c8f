// The word processor's documents as packages: the parts each format needs, in order, each part
// well-formed XML (xmllint), the same bytes for the same paper, typed text never markup, and
// every item's paragraph of a style based on Item, so that one change of Item reaches them all.
#include "layouts/word_documents.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "layouts/document_styles.hpp"
#include "support/case_name.hpp"
#include "support/run_piped.hpp"
#include "support/temp_dir.hpp"
#include "support/zip_parts.hpp"

namespace {

using layouts::PageOptions;
using layouts::PaperSize;

using Part = support::ZipPart;

std::vector<std::string> names(const std::vector<Part>& parts) {
    std::vector<std::string> out;
    out.reserve(parts.size());
    for (const Part& part : parts) out.push_back(part.name);
    return out;
}

const Part& part(const std::vector<Part>& parts, const std::string& name) {
    const auto found = std::find_if(parts.begin(), parts.end(), [&](const Part& p) { return p.name == name; });
    if (found == parts.end()) throw std::runtime_error("no part " + name);
    return *found;
}

// xmllint's complaint about the XML, or empty when it is well-formed.
std::string xml_errors(const std::string& xml) {
    const support::TempDir dir;
    const support::Finished done = support::run_command({"xmllint", "--noout", "-"}, dir, xml);
    return done.status == 0 ? std::string() : done.err;
}

// The text of the XML's body, without white space: what a reader shows, markup aside.
std::string body_text(const std::string& xml, const std::string& body) {
    const support::TempDir dir;
    const support::Finished done =
        support::run_command({"xmllint", "--xpath", "string(//*[local-name()='" + body + "'])", "-"}, dir, xml);
    std::string text;
    for (const char c : done.out)
        if (c != ' ' && c != '\t' && c != '\n') text += c;
    return text;
}

std::string without_spaces(std::string text) {
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; }), text.end());
    return text;
}

// A test of every kind, each text `text` after a tag of its own.
paper::Paper every_kind(const std::string& text) {
    paper::Paper p;
    p.header = paper::Header{"course " + text, "topic " + text, "date " + text};
    p.general_directions = "general " + text;
    p.true_false = paper::Section<paper::TrueFalseStatement>{"dt " + text, {{"tf " + text, true}}, 1};
    p.multiple_choice = paper::Section<paper::MultipleChoiceQuestion>{
        "dm " + text, {{"mc " + text, {"answer " + text, "other " + text}, 1}}, 2};
    p.matching = paper::Section<paper::MatchingSection>{
        "dk " + text, {{{"left " + text, "left2"}, {"right " + text, "right2", "right3"}, {1, 0}}}, 1};
    p.completion = paper::Section<paper::CompletionStatement>{"dc " + text, {{"fill " + text, "key " + text}}, 1};
    p.short_answer = paper::Section<paper::ShortAnswerQuestion>{"ds " + text, {{"short " + text, "sk " + text}}, 1};
    p.essay = paper::Section<paper::EssayQuestion>{"de " + text, {{"essay " + text, 2, "ek " + text}}, 5};
    return p;
}

const PageOptions kA4{PaperSize::a4, false, "quiz.txt"};

TEST(WordDocuments, OdtHoldsItsPartsWithTheMimetypeFirstAndStored) {
    const std::vector<Part> parts =
        support::zip_parts(layouts::odt_package(layouts::test_document(every_kind("x"), kA4)));
    EXPECT_EQ(names(parts),
              (std::vector<std::string>{"mimetype", "META-INF/manifest.xml", "content.xml", "styles.xml", "meta.xml"}));
    ASSERT_FALSE(parts.empty());
    EXPECT_EQ(parts[0].contents, "application/vnd.oasis.opendocument.text");
    EXPECT_TRUE(parts[0].stored);
    for (const Part& p : parts) {
        if (p.name.ends_with(".xml")) {
            EXPECT_EQ(xml_errors(p.contents), "") << p.name;
        }
    }
    const std::string& manifest = part(parts, "META-INF/manifest.xml").contents;
    for (const char* name : {"content.xml", "styles.xml", "meta.xml"})
        EXPECT_NE(manifest.find(std::string("manifest:full-path=\"") + name + "\""), std::string::npos) << name;
    EXPECT_NE(part(parts, "content.xml").contents.find("office:version=\"1.3\""), std::string::npos);
    // The footer's page numbers are fields.
    const std::string& styles = part(parts, "styles.xml").contents;
    EXPECT_NE(styles.find("<text:page-number text:select-page=\"current\">"), std::string::npos);
    EXPECT_NE(styles.find("<text:page-count>"), std::string::npos);
}

TEST(WordDocuments, DocxHoldsItsPartsAndTheFooterThroughItsRelationship) {
    const std::vector<Part> parts =
        support::zip_parts(layouts::docx_package(layouts::key_document(every_kind("x"), kA4)));
    EXPECT_EQ(names(parts), (std::vector<std::string>{"[Content_Types].xml", "_rels/.rels", "word/document.xml",
                                                      "word/_rels/document.xml.rels", "word/styles.xml",
                                                      "word/settings.xml", "word/footer1.xml", "docProps/core.xml"}));
    for (const Part& p : parts) EXPECT_EQ(xml_errors(p.contents), "") << p.name;
    const std::string& relationships = part(parts, "word/_rels/document.xml.rels").contents;
    EXPECT_NE(relationships.find("Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                                 "relationships/footer\" Target=\"footer1.xml\""),
              std::string::npos);
    EXPECT_NE(part(parts, "word/document.xml").contents.find("<w:footerReference w:type=\"default\" r:id=\"rId2\"/>"),
              std::string::npos);
    EXPECT_NE(part(parts, "[Content_Types].xml").contents.find("PartName=\"/word/footer1.xml\""), std::string::npos);
    const std::string& footer = part(parts, "word/footer1.xml").contents;
    EXPECT_NE(footer.find(" PAGE "), std::string::npos);
    EXPECT_NE(footer.find(" NUMPAGES "), std::string::npos);
}

TEST(WordDocuments, TheSamePaperGivesTheSameBytesAndThePaperItsSize) {
    const paper::Paper p = every_kind("x");
    EXPECT_EQ(layouts::odt_package(layouts::test_document(p, kA4)),
              layouts::odt_package(layouts::test_document(p, kA4)));
    EXPECT_EQ(layouts::docx_package(layouts::test_document(p, kA4)),
              layouts::docx_package(layouts::test_document(p, kA4)));
    const PageOptions letter{PaperSize::letter, false, "quiz.txt"};
    EXPECT_NE(part(support::zip_parts(layouts::docx_package(layouts::test_document(p, letter))), "word/document.xml")
                  .contents.find("<w:pgSz w:w=\"12240\" w:h=\"15840\"/>"),
              std::string::npos);
    EXPECT_NE(part(support::zip_parts(layouts::odt_package(layouts::test_document(p, kA4))), "styles.xml")
                  .contents.find("fo:page-width=\"595.3pt\" fo:page-height=\"841.9pt\""),
              std::string::npos);
}

// Texts that look like markup or are no text: each part stays well-formed and every text reads
// back as typed, U+FFFD for what XML cannot hold (the readers themselves are in tests/e2e).
struct HostileCase {
    const char* name;
    std::string typed;
    std::string shown;
};

const std::string kFffd = "\xEF\xBF\xBD";

class Hostile : public testing::TestWithParam<HostileCase> {};

TEST_P(Hostile, TextStaysTextInEveryPart) {
    const HostileCase& c = GetParam();
    const paper::Paper p = every_kind(c.typed);
    for (const bool key : {false, true}) {
        const layouts::document::Document doc = key ? layouts::key_document(p, kA4) : layouts::test_document(p, kA4);
        const std::vector<Part> odt = support::zip_parts(layouts::odt_package(doc));
        const std::vector<Part> docx = support::zip_parts(layouts::docx_package(doc));
        for (const std::vector<Part>* parts : {&odt, &docx}) {
            for (const Part& each : *parts) {
                if (each.name.ends_with(".xml") || each.name.ends_with(".rels")) {
                    EXPECT_EQ(xml_errors(each.contents), "") << each.name;
                }
            }
        }
        const std::string shown = without_spaces(c.shown);
        const std::string odt_text = body_text(part(odt, "content.xml").contents, "text");
        const std::string docx_text = body_text(part(docx, "word/document.xml").contents, "body");
        const std::vector<std::string> tags =
            key ? std::vector<std::string>{"course", "topic", "key", "sk", "ek"}
                : std::vector<std::string>{"course", "dt", "tf", "mc", "answer", "left", "right", "fill", "essay"};
        for (const std::string& tag : tags) {
            EXPECT_NE(odt_text.find(tag + shown), std::string::npos) << tag << " in the ODT: " << odt_text;
            EXPECT_NE(docx_text.find(tag + shown), std::string::npos) << tag << " in the DOCX: " << docx_text;
        }
        EXPECT_NE(body_text(part(odt, "meta.xml").contents, "title").find("course" + shown), std::string::npos);
        EXPECT_NE(body_text(part(docx, "docProps/core.xml").contents, "title").find("course" + shown),
                  std::string::npos);
    }
}

std::string long_line() {
    std::string line;
    while (line.size() < 240) line += "lengthy ";
    return line + std::string(254 - line.size(), 'z');
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Hostile,
    testing::Values(
        HostileCase{"Markup", "<b>x</b> &amp; \"q\" 'a' <text:s/> <w:t>", "<b>x</b> &amp; \"q\" 'a' <text:s/> <w:t>"},
        HostileCase{"CdataEnd", "]]> <![CDATA[ <?xml?> <!--", "]]> <![CDATA[ <?xml?> <!--"},
        HostileCase{"Controls",
                    std::string("a\x01"
                                "b\x1b[1m\x7f"
                                "c\rd\ne\0f",
                                15),
                    "a" + kFffd + "b" + kFffd + "[1m" + kFffd + "c" + kFffd + "d" + kFffd + "e" + kFffd + "f"},
        HostileCase{"NoUtf8", "caf\xE9 \xFF \xC3 \xED\xA0\x80",
                    "caf" + kFffd + " " + kFffd + " " + kFffd + " " + kFffd + kFffd + kFffd},
        HostileCase{"C1AndNoncharacters", "x\xC2\x85y \xEF\xBF\xBE \xEF\xB7\x90",
                    "x" + kFffd + "y " + kFffd + " " + kFffd},
        HostileCase{"Characters", "中文 日本語 \xF0\x9F\x98\x80 é ß", "中文 日本語 \xF0\x9F\x98\x80 é ß"},
        HostileCase{"Spaces", "  two  spaces and a\ttab ", "  two  spaces and a\ttab "},
        HostileCase{"LongLine", long_line(), long_line()}),
    support::CaseName());

// Whether the style is Item or based on it, however far down.
bool based_on_item(const layouts::document::Document& doc, std::string id) {
    for (std::size_t steps = 0; !id.empty() && steps <= doc.paragraph_styles.size(); ++steps) {
        if (id == layouts::style::kItem) return true;
        const auto found = std::find_if(doc.paragraph_styles.begin(), doc.paragraph_styles.end(),
                                        [&](const layouts::document::ParagraphStyle& s) { return s.id == id; });
        if (found == doc.paragraph_styles.end()) return false;
        id = found->parent;
    }
    return false;
}

void expect_items_follow_item(const layouts::document::Document& doc, const std::vector<std::string>& item_tags) {
    const auto check = [&](const layouts::document::Paragraph& p) {
        std::string text;
        for (const auto& run : p.runs) text += run.text;
        for (const std::string& tag : item_tags) {
            if (text.find(tag + " i") != std::string::npos) {
                EXPECT_TRUE(based_on_item(doc, p.style)) << p.style << " holds " << text;
            }
        }
    };
    for (const auto& block : doc.body) {
        if (const auto* p = std::get_if<layouts::document::Paragraph>(&block)) {
            check(*p);
        } else {
            for (const auto& row : std::get<layouts::document::Table>(block).rows)
                for (const auto& cell : row)
                    for (const auto& each : cell) check(each);
        }
    }
}

TEST(WordDocuments, EveryItemsParagraphFollowsTheItemStyle) {
    const std::vector<std::string> tags{"tf", "mc", "answer", "left", "right", "fill", "short", "essay"};
    for (const bool large : {false, true}) {
        const PageOptions options{PaperSize::a4, large, "quiz.txt"};
        expect_items_follow_item(layouts::test_document(every_kind("i"), options), tags);
    }
}

}  // namespace
