#include "control/exports.hpp"

#include "console/messages.hpp"
#include "console/name_parts.hpp"
#include "console/replace_file.hpp"
#include "control/output_names.hpp"
#include "exchange/gift.hpp"
#include "exchange/moodle_xml.hpp"
#include "exchange/qti_package.hpp"
#include "text/safe_text.hpp"

namespace control {
namespace {

std::string gift_name(std::string_view test_file_name) { return name_with_extension(test_file_name, "gift"); }
std::string xml_name(std::string_view test_file_name) { return name_with_extension(test_file_name, "xml"); }
std::string qti_name(std::string_view test_file_name) {
    return name_with_extension(name_beside(test_file_name, "qti"), "zip");
}

// The test file's own name without its folder and its extension: the title of a package whose
// test has neither course nor topic.
std::string own_name(std::string_view test_file_name) {
    std::string name = name_with_extension(console::name_parts(test_file_name).last, "");
    name.pop_back();  // the full stop before the empty extension
    return name;
}

// Writes one export and says what it left out.
std::string write_export(const std::string& name, const exchange::Export& export_file) {
    console::replace_file(name, export_file.bytes);
    std::string notes;
    for (const std::string& line : export_file.left_out)
        notes += console::message(text::safe_text(name) + ": " + line) + '\n';
    return notes;
}

}  // namespace

std::vector<std::string> export_names(std::string_view test_file_name, const Settings& settings) {
    std::vector<std::string> names;
    if (settings.gift) names.push_back(gift_name(test_file_name));
    if (settings.moodle_xml) names.push_back(xml_name(test_file_name));
    if (settings.qti) names.push_back(qti_name(test_file_name));
    return names;
}

std::string write_exports(const paper::Paper& paper, std::string_view test_file_name, const Settings& settings) {
    std::string notes;
    if (settings.gift) notes += write_export(gift_name(test_file_name), exchange::render_gift(paper));
    if (settings.moodle_xml) notes += write_export(xml_name(test_file_name), exchange::render_moodle_xml(paper));
    if (settings.qti)
        notes += write_export(qti_name(test_file_name), exchange::render_qti(paper, own_name(test_file_name)));
    return notes;
}

}  // namespace control
