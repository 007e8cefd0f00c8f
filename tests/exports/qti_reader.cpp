#include "qti_reader.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

#include "support/run_piped.hpp"

namespace exports {
namespace {

constexpr int kReaderTimeoutMs = 60000;
constexpr std::string_view kAssessment = "assessment.xml";

const std::string kConverterDir = std::string(ZUFTEST_PLATFORM_TOOLS) + "/qti-converter";
const std::string kDtd = kConverterDir + "/schemas/ims_qtiasiv1p2.dtd";
const std::string kSummary = std::string(ZUFTEST_SOURCE_DIR) + "/tests/tools/qti_summary.py";
// Debian's interpreter, which sees Debian's python3-lxml.
const std::string kPython = "/usr/bin/python3";

bool on_path(const std::string& program) {
    const support::TempDir dir;
    return support::run_command({"sh", "-c", "command -v " + program}, dir, "").status == 0;
}

support::Finished run(const support::TempDir& dir, const std::vector<std::string>& command) {
    return support::run_command(command, dir, "", kReaderTimeoutMs);
}

std::string joined(const std::string& folder, std::string_view name) { return folder + "/" + std::string(name); }

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A line of qti_summary.py, a JSON array of texts, as its fields joined by "|".
std::string fields_of(const std::string& json_line) {
    std::string line;
    bool first = true;
    for (const auto& part : nlohmann::json::parse(json_line)) {
        if (!first) line += '|';
        line += part.get<std::string>();
        first = false;
    }
    return line;
}

std::string xpath(const support::TempDir& dir, const std::string& file, const std::string& path) {
    std::string out = run(dir, {"xmllint", "--xpath", "string(" + path + ")", file}).out;
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

}  // namespace

std::optional<std::string> qti_checkers_missing(bool dtd) {
    if (!on_path("unzip")) return "unzip is not installed: scripts/ensure-packages.sh test installs it as root";
    if (!on_path("xmllint")) return "xmllint is not installed: scripts/ensure-packages.sh test installs it as root";
    if (dtd && !std::filesystem::exists(kDtd)) return "the QTI 1.2 DTD of Canvas's converter is not at " + kDtd;
    return std::nullopt;
}

std::optional<std::string> qti_converter_missing() {
    if (auto missing = qti_checkers_missing(true)) return missing;
    if (!std::filesystem::exists(kConverterDir + "/migrate.py"))
        return "Canvas's QTI converter is not at " + kConverterDir;
    const support::TempDir dir;
    if (run(dir, {kPython, "-c", "import lxml"}).status != 0)
        return kPython + " cannot import lxml: apt-get install python3-lxml";
    return std::nullopt;
}

std::string check_qti_package(const support::TempDir& dir, std::string_view zip_name, std::string_view folder,
                              bool dtd) {
    const std::string zip(zip_name);
    const std::string unpacked(folder);
    if (const auto tested = run(dir, {"unzip", "-t", zip}); tested.status != 0) return "unzip -t: " + tested.out;
    const auto listed = run(dir, {"unzip", "-Z1", zip});
    if (listed.status != 0) return "unzip -Z1: " + listed.err;
    if (const auto unpack = run(dir, {"unzip", "-q", "-d", unpacked, zip}); unpack.status != 0)
        return "unzip: " + unpack.err;
    for (const std::string& name : lines_of(listed.out)) {
        const auto checked = run(dir, {"xmllint", "--noout", joined(unpacked, name)});
        if (checked.status != 0 || !checked.err.empty()) return "xmllint " + name + ": " + checked.err;
    }
    if (dtd) {
        const auto valid = run(dir, {"xmllint", "--noout", "--dtdvalid", kDtd, joined(unpacked, kAssessment)});
        if (valid.status != 0 || !valid.err.empty()) return "xmllint --dtdvalid: " + valid.err;
    }
    return {};
}

std::vector<std::string> qti_texts(const support::TempDir& dir, std::string_view folder) {
    const std::string file = joined(std::string(folder), kAssessment);
    std::vector<std::string> texts;
    const int count = std::stoi(xpath(dir, file, "count(//mattext)"));
    for (int i = 1; i <= count; ++i) texts.push_back(xpath(dir, file, "(//mattext)[" + std::to_string(i) + "]"));
    return texts;
}

std::vector<std::string> zip_entries(const support::TempDir& dir, std::string_view zip_name) {
    return lines_of(run(dir, {"unzip", "-Z1", std::string(zip_name)}).out);
}

std::string qti_manifest_resource(const support::TempDir& dir, std::string_view folder) {
    const std::string file = joined(std::string(folder), "imsmanifest.xml");
    const std::string resource = "/*[local-name()='manifest']/*[local-name()='resources']/*[local-name()='resource']";
    if (xpath(dir, file, "count(" + resource + ")") != "1") return "not one resource";
    return xpath(dir, file, resource + "/@type") + "|" + xpath(dir, file, resource + "/@href") + "|" +
           xpath(dir, file, resource + "/*[local-name()='file']/@href");
}

std::vector<std::string> qti_identifiers(const support::TempDir& dir, std::string_view zip_name) {
    const std::string xml = run(dir, {"unzip", "-p", std::string(zip_name), std::string(kAssessment)}).out;
    dir.write("identifiers.xml", xml);
    std::vector<std::string> idents;
    const std::string all = "(//assessment | //section | //item)";
    const int count = std::stoi(xpath(dir, "identifiers.xml", "count" + all));
    for (int i = 1; i <= count; ++i)
        idents.push_back(xpath(dir, "identifiers.xml", all + "[" + std::to_string(i) + "]/@ident"));
    return idents;
}

std::string qti_title(const support::TempDir& dir, std::string_view folder) {
    return xpath(dir, joined(std::string(folder), kAssessment), "/questestinterop/assessment/@title");
}

Reading read_qti(const support::TempDir& dir, std::string_view zip_name) {
    Reading reading;
    reading.error = check_qti_package(dir, zip_name, "package", true);
    if (!reading.error.empty()) return reading;
    const auto converted = run(dir, {kPython, kConverterDir + "/migrate.py", "--ucvars", "--nogui", "--overwrite",
                                     "--cpout=" + dir.file("converted"), dir.file("package")});
    if (converted.status != 0) {
        reading.error = "the converter: " + converted.out + converted.err;
        return reading;
    }
    const auto summary = run(dir, {kPython, kSummary, dir.file("converted")});
    if (summary.status != 0) {
        reading.error = "qti_summary.py: " + summary.err;
        return reading;
    }
    for (const std::string& line : lines_of(summary.out)) reading.questions.push_back(fields_of(line));
    const int items = std::stoi(xpath(dir, joined("package", kAssessment), "count(//item)"));
    std::size_t converted_items = 0;
    const std::string item_folder = dir.file("converted/assessmentItems");
    if (std::filesystem::is_directory(item_folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(item_folder))
            if (entry.path().extension() == ".xml") ++converted_items;
    }
    if (converted_items != static_cast<std::size_t>(items)) {
        reading.error =
            std::to_string(items) + " items in the assessment, " + std::to_string(converted_items) + " converted";
    }
    return reading;
}

}  // namespace exports
