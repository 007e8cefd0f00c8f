#include "layouts/word_documents.hpp"

namespace layouts {

std::string render_odt(const paper::Paper& paper, const PageOptions& options) {
    return odt_package(test_document(paper, options));
}

std::string render_odt_key(const paper::Paper& paper, const PageOptions& options) {
    return odt_package(key_document(paper, options));
}

std::string render_docx(const paper::Paper& paper, const PageOptions& options) {
    return docx_package(test_document(paper, options));
}

std::string render_docx_key(const paper::Paper& paper, const PageOptions& options) {
    return docx_package(key_document(paper, options));
}

}  // namespace layouts
