#pragma once
// The test and its key as word-processor documents a teacher can still edit, laid out as the
// print view's pages: an OpenDocument text (.odt) and an Office Open XML document (.docx),
// both written from one document model.
#include <string>

#include "layouts/document.hpp"
#include "layouts/page_options.hpp"
#include "paper/paper.hpp"

namespace layouts {

document::Document test_document(const paper::Paper& paper, const PageOptions& options);
document::Document key_document(const paper::Paper& paper, const PageOptions& options);

// The packages' bytes, the same for the same document. Throw std::runtime_error when the zip
// library fails (out of memory).
std::string odt_package(const document::Document& doc);
std::string docx_package(const document::Document& doc);

// A paper's test or key document as a package, as the print view renders its pages.
std::string render_odt(const paper::Paper& paper, const PageOptions& options);
std::string render_odt_key(const paper::Paper& paper, const PageOptions& options);
std::string render_docx(const paper::Paper& paper, const PageOptions& options);
std::string render_docx_key(const paper::Paper& paper, const PageOptions& options);

}  // namespace layouts
