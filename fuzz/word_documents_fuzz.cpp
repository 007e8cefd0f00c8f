// The word processor's documents over any texts: the fuzz input, cut at each NUL byte, gives
// every text of a paper in turn (header, directions, items, possible answers, keys), and the
// texts' lengths its counts and keys. Whatever the texts hold, both packages open as zip
// archives with their parts, every part is UTF-8 without a character XML 1.0 cannot hold, and
// no byte of a text adds markup: every '<' of the body starts one of the format's own elements.
#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "harness/check.hpp"
#include "harness/texts_paper.hpp"
#include "layouts/word_documents.hpp"
#include "text/utf8.hpp"

namespace {

using fuzz::paper_of;
using fuzz::require;
using fuzz::Texts;

struct Part {
    std::string name;
    std::string bytes;
};

// The parts of a package, in order; the package must open.
std::vector<Part> parts_of(const std::string& package) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(package.data(), package.size(), 0, &error);
    require(source != nullptr, "no source for the package");
    zip_t* zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    require(zip != nullptr, "the package does not open as a zip archive");
    std::vector<Part> parts;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        const auto at = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        require(zip_stat_index(zip, at, 0, &stat) == 0, "a part without its size");
        std::string bytes(stat.size, '\0');
        zip_file_t* file = zip_fopen_index(zip, at, 0);
        require(file != nullptr, "a part that does not open");
        require(zip_fread(file, bytes.data(), stat.size) == static_cast<zip_int64_t>(stat.size), "a part cut short");
        zip_fclose(file);
        parts.push_back({stat.name, std::move(bytes)});
    }
    zip_close(zip);
    return parts;
}

void require_xml_characters(std::string_view xml) {
    for (const std::string_view ch : text::utf8::characters(xml)) {
        const auto lead = static_cast<unsigned char>(ch[0]);
        if (ch.size() == 1) {
            require(lead < 0x80, "a byte outside UTF-8 in a part");
            require(lead >= 0x20 || lead == '\n' || lead == '\t' || lead == '\r', "a control character in a part");
            continue;
        }
        const char32_t c = text::utf8::decode(ch);
        require((c & 0xFFFE) != 0xFFFE, "a character XML cannot hold in a part");
    }
}

// Every '<' of the XML starts its declaration or an element of one of `prefixes`.
void require_own_markup(std::string_view xml, const std::vector<std::string_view>& prefixes) {
    for (std::size_t at = xml.find('<'); at != std::string_view::npos; at = xml.find('<', at + 1)) {
        std::string_view rest = xml.substr(at + 1);
        if (rest.starts_with("?xml ") && at == 0) continue;
        if (rest.starts_with('/')) rest.remove_prefix(1);
        bool own = false;
        for (const std::string_view prefix : prefixes) own = own || rest.starts_with(prefix);
        require(own, "a text added markup to a document");
    }
}

const Part& part(const std::vector<Part>& parts, std::string_view name) {
    for (const Part& p : parts)
        if (p.name == name) return p;
    fuzz::fail("a part is missing");
}

void check(const layouts::document::Document& doc) {
    const std::vector<Part> odt = parts_of(layouts::odt_package(doc));
    require(!odt.empty() && odt.front().name == "mimetype", "the ODT does not begin with its mimetype");
    for (const Part& p : odt) require_xml_characters(p.bytes);
    require_own_markup(part(odt, "content.xml").bytes, {"office:", "style:", "text:", "table:"});
    require_own_markup(part(odt, "meta.xml").bytes, {"office:", "meta:", "dc:"});
    const std::vector<Part> docx = parts_of(layouts::docx_package(doc));
    for (const Part& p : docx) require_xml_characters(p.bytes);
    require_own_markup(part(docx, "word/document.xml").bytes, {"w:"});
    require_own_markup(part(docx, "docProps/core.xml").bytes, {"cp:", "dc:"});
}

}  // namespace

// NOLINTNEXTLINE(readability-identifier-naming): the name libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Texts texts(std::string_view(reinterpret_cast<const char*>(data), size));
    const paper::Paper paper = paper_of(texts);
    const layouts::PageOptions options{size % 3 == 0 ? layouts::PaperSize::letter : layouts::PaperSize::a4,
                                       size % 2 == 1, texts.next()};
    check(layouts::test_document(paper, options));
    check(layouts::key_document(paper, options));
    return 0;
}
