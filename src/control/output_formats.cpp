#include "control/output_formats.hpp"

#include "console/name_parts.hpp"
#include "control/output_names.hpp"
#include "exchange/gift.hpp"
#include "exchange/moodle_xml.hpp"
#include "exchange/qti_package.hpp"
#include "layouts/html_page.hpp"
#include "layouts/word_documents.hpp"

namespace control {
namespace {

exchange::Export gift(const paper::Paper& paper, std::string_view) { return exchange::render_gift(paper); }
exchange::Export moodle_xml(const paper::Paper& paper, std::string_view) { return exchange::render_moodle_xml(paper); }

// The package is titled by the test file's own name, without its folder and its extension,
// when the test has neither course nor topic.
exchange::Export qti(const paper::Paper& paper, std::string_view test_file_name) {
    std::string own_name = name_with_extension(console::name_parts(test_file_name).last, "");
    own_name.pop_back();  // the full stop before the empty extension
    return exchange::render_qti(paper, own_name);
}

constexpr DocumentFormat kDocumentFormats[] = {
    {&Settings::html, "html", layouts::render_html, layouts::render_html_key},
    {&Settings::odt, "odt", layouts::render_odt, layouts::render_odt_key},
    {&Settings::docx, "docx", layouts::render_docx, layouts::render_docx_key},
};

constexpr ExportFormat kExportFormats[] = {
    {&Settings::gift, "", "gift", gift},
    {&Settings::moodle_xml, "", "xml", moodle_xml},
    {&Settings::qti, "qti", "zip", qti},
};

}  // namespace

std::span<const DocumentFormat> document_formats() { return kDocumentFormats; }
std::span<const ExportFormat> export_formats() { return kExportFormats; }

}  // namespace control
