// The ODT and DOCX documents of a test of 1,000 items and of its key, built from the paper and
// written to their files, beside their floor: the test file and the key file of the same paper
// rendered and written the same way.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "console/replace_file.hpp"
#include "figures.hpp"
#include "layouts/render.hpp"
#include "layouts/word_documents.hpp"
#include "median.hpp"

namespace bench {
namespace {

constexpr int kRuns = 15;

double ms_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The test's and the key's documents in one format, each built and written.
template <typename Package>
double documents_ms(const support::TempDir& dir, const paper::Paper& paper, const std::string& extension,
                    Package package) {
    const layouts::PageOptions options{layouts::PaperSize::a4, false, "bio.txt"};
    const auto start = std::chrono::steady_clock::now();
    console::replace_file(dir.file("bio." + extension), package(layouts::test_document(paper, options)));
    console::replace_file(dir.file("bio-key." + extension), package(layouts::key_document(paper, options)));
    return ms_since(start);
}

double text_files_ms(const support::TempDir& dir, const paper::Paper& paper) {
    const auto start = std::chrono::steady_clock::now();
    console::replace_file(dir.file("bio.txt"), layouts::render_test(paper));
    console::replace_file(dir.file("bio-key.txt"), layouts::render_key(paper));
    return ms_since(start);
}

}  // namespace

void add_document_figure(Table& table, const support::TempDir& dir) {
    const paper::Paper paper = thousand_items();
    std::vector<double> odt_ms, docx_ms, text_ms, odt_ratios, docx_ratios;
    for (int i = 0; i < kRuns; ++i) {
        // Turn about, so that neither side always finds the caches as the other left them.
        if (i % 2 == 1) text_ms.push_back(text_files_ms(dir, paper));
        odt_ms.push_back(documents_ms(dir, paper, "odt", layouts::odt_package));
        docx_ms.push_back(documents_ms(dir, paper, "docx", layouts::docx_package));
        if (i % 2 == 0) text_ms.push_back(text_files_ms(dir, paper));
        odt_ratios.push_back(odt_ms.back() / text_ms.back());
        docx_ratios.push_back(docx_ms.back() / text_ms.back());
    }
    const auto kilobytes = [&dir](const std::string& name) {
        return std::to_string((std::filesystem::file_size(dir.file(name)) + 500) / 1000) + " kB";
    };
    table.group("The word processor's documents of a test and its key, built and written, median of " +
                std::to_string(kRuns) + " paired runs; floor: the test file and key file of the same paper");
    table.add({"1,000 items of every kind, ODT", median(odt_ms), median(text_ms), "ms",
               "test " + kilobytes("bio.odt") + ", key " + kilobytes("bio-key.odt"), median(odt_ratios)});
    table.add(
        {"1,000 items of every kind, DOCX", median(docx_ms), median(text_ms), "ms",
         "test " + kilobytes("bio.docx") + ", key " + kilobytes("bio-key.docx") + ", test file " + kilobytes("bio.txt"),
         median(docx_ratios)});
    for (const char* name : {"bio.odt~", "bio-key.odt~", "bio.docx~", "bio-key.docx~", "bio.txt~", "bio-key.txt~"})
        std::filesystem::remove(dir.file(name));
}

}  // namespace bench
