#include "control/exports.hpp"

#include "console/messages.hpp"
#include "console/replace_file.hpp"
#include "control/output_names.hpp"
#include "exchange/gift.hpp"
#include "exchange/moodle_xml.hpp"
#include "text/safe_text.hpp"

namespace control {
namespace {

std::string gift_name(std::string_view test_file_name) { return name_with_extension(test_file_name, "gift"); }
std::string xml_name(std::string_view test_file_name) { return name_with_extension(test_file_name, "xml"); }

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
    return names;
}

std::string write_exports(const paper::Paper& paper, std::string_view test_file_name, const Settings& settings) {
    std::string notes;
    if (settings.gift) notes += write_export(gift_name(test_file_name), exchange::render_gift(paper));
    if (settings.moodle_xml) notes += write_export(xml_name(test_file_name), exchange::render_moodle_xml(paper));
    return notes;
}

}  // namespace control
