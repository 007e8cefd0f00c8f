#include "control/output_formats.hpp"

#include "exchange/gift.hpp"
#include "exchange/moodle_xml.hpp"
#include "layouts/html_page.hpp"

namespace control {
namespace {

constexpr DocumentFormat kDocumentFormats[] = {
    {&Settings::html, "html", layouts::render_html, layouts::render_html_key},
};

constexpr ExportFormat kExportFormats[] = {
    {&Settings::gift, "", "gift", exchange::render_gift},
    {&Settings::moodle_xml, "", "xml", exchange::render_moodle_xml},
};

}  // namespace

std::span<const DocumentFormat> document_formats() { return kDocumentFormats; }
std::span<const ExportFormat> export_formats() { return kExportFormats; }

}  // namespace control
