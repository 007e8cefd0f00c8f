#include "exchange/qti_package.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "archive/zip_archive.hpp"
#include "exchange/qti_assessment.hpp"

namespace exchange {
namespace {

constexpr std::string_view kAssessmentFile = "assessment.xml";
constexpr std::string_view kTitleJoin = " \xE2\x80\x93 ";  // an en dash between spaces

// FNV-1a, 64 bits: a digest that is the same on every machine.
std::uint64_t digest(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325U;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3U;
    }
    return hash;
}

std::string hex(std::uint64_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(16, '0');
    for (std::size_t i = out.size(); i-- > 0; value >>= 4U) out[i] = kDigits[value & 0xFU];
    return out;
}

std::string manifest(std::string_view ident) {
    const std::string id(ident);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest identifier=\"" + id +
           "_manifest\" xmlns=\"http://www.imsglobal.org/xsd/imscp_v1p1\">\n  <metadata>\n"
           "    <schema>IMS Content</schema>\n    <schemaversion>1.1.3</schemaversion>\n  </metadata>\n"
           "  <organizations/>\n  <resources>\n    <resource identifier=\"" +
           id + "_resource\" type=\"imsqti_xmlv1p2\" href=\"" + std::string(kAssessmentFile) +
           "\">\n      <file href=\"" + std::string(kAssessmentFile) +
           "\"/>\n    </resource>\n  </resources>\n</manifest>\n";
}

}  // namespace

std::string qti_title(const paper::Paper& paper, std::string_view test_name) {
    std::string title;
    if (paper.header) {
        for (const std::string* part : {&paper.header->course, &paper.header->topic}) {
            if (is_blank(*part)) continue;
            if (!title.empty()) title += kTitleJoin;
            title += *part;
        }
    }
    return title.empty() ? std::string(test_name) : title;
}

Export render_qti(const paper::Paper& paper, std::string_view test_name) {
    const std::string title = qti_title(paper, test_name);
    // The identifier is the digest of the assessment written without it.
    const std::string ident = "z" + hex(digest(render_qti_assessment(paper, title, "z").bytes));
    Export assessment = render_qti_assessment(paper, title, ident);
    const std::vector<archive::ZipEntry> entries{{"imsmanifest.xml", manifest(ident)},
                                                 {std::string(kAssessmentFile), std::move(assessment.bytes)}};
    return {archive::zip_archive(entries), std::move(assessment.left_out)};
}

}  // namespace exchange
