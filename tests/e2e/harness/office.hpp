#pragma once
// The word processor's documents read back by real readers: LibreOffice turns each into a PDF
// (read with poppler, see printer.hpp), and pandoc reads each as a second, independent reader
// that fails on broken XML. Every run of a tool is bounded.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_dir.hpp"

namespace e2e {

// What is not installed, in words, or none when LibreOffice, pandoc and poppler's tools are.
std::optional<std::string> missing_office_tools();

// Converts the named documents of `dir` to PDFs in `dir`, each named after its document with
// .pdf for its extension, with one run of LibreOffice (so their names must differ in more than
// their extensions). Throws when LibreOffice fails or leaves a PDF unwritten, as it does for a
// document it could not load, still exiting with 0.
void convert_to_pdf(const support::TempDir& dir, const std::vector<std::string>& documents);

// The document's text as pandoc reads it (-s, plain text, lines unwrapped); throws when pandoc
// fails, as it does on broken XML.
std::string pandoc_text(const support::TempDir& dir, std::string_view document);

}  // namespace e2e
