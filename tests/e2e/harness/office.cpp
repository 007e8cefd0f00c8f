#include "office.hpp"

#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "support/run_piped.hpp"

namespace e2e {
namespace {

// LibreOffice's first start in a new profile takes some seconds; a batch of documents more.
constexpr int kOfficeTimeoutMs = 180000;
constexpr int kPandocTimeoutMs = 60000;

bool in_path(std::string_view program) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':'))
        if (::access(((folder.empty() ? "." : folder) + "/" + std::string(program)).c_str(), X_OK) == 0) return true;
    return false;
}

std::string stem(std::string_view name) { return std::string(name.substr(0, name.rfind('.'))); }

}  // namespace

std::optional<std::string> missing_office_tools() {
    std::string missing;
    if (!in_path("soffice")) missing += " soffice (libreoffice-writer-nogui);";
    if (!in_path("pandoc")) missing += " pandoc;";
    for (const char* tool : {"pdftotext", "pdfinfo", "pdffonts"})
        if (!in_path(tool)) missing += std::string(" ") + tool + " (poppler-utils);";
    if (missing.empty()) return std::nullopt;
    return "not installed:" + missing + " scripts/ensure-packages.sh test installs them";
}

void convert_to_pdf(const support::TempDir& dir, const std::vector<std::string>& documents) {
    std::vector<std::string> command{
        "soffice",  "--headless", "-env:UserInstallation=file://" + dir.file("office-profile"), "--convert-to", "pdf",
        "--outdir", dir.path()};
    for (const std::string& name : documents) command.push_back(dir.file(name));
    const support::Finished done = support::run_command(command, dir, "", kOfficeTimeoutMs);
    if (done.status != 0)
        throw std::runtime_error("soffice failed (" + std::to_string(done.status) + "): " + done.out + done.err);
    for (const std::string& name : documents)
        if (!dir.exists(stem(name) + ".pdf"))
            throw std::runtime_error("LibreOffice wrote no PDF of " + name + ": " + done.out + done.err);
}

std::string pandoc_text(const support::TempDir& dir, std::string_view document) {
    const std::string format = std::string(document.substr(document.rfind('.') + 1));
    const support::Finished done = support::run_command(
        {"pandoc", "-s", "-f", format, "-t", "plain", "--wrap=none", dir.file(document)}, dir, "", kPandocTimeoutMs);
    if (done.status != 0)
        throw std::runtime_error("pandoc failed on " + std::string(document) + " (" + std::to_string(done.status) +
                                 "): " + done.err);
    return done.out;
}

}  // namespace e2e
