#pragma once
// The formats a run writes beside the test file besides its text files (the key file with
// --key, the versions with --versions): one row each, with the option that asks for it, how its
// files are named and how they are rendered. A new format is its renderer, its row in
// output_formats.cpp and its option; the plan of outputs (output_plan.hpp) does the rest.
#include <span>
#include <string>
#include <string_view>

#include "control/settings.hpp"
#include "exchange/export.hpp"
#include "layouts/page_options.hpp"
#include "paper/paper.hpp"

namespace control {

// A document laid out for reading or printing: one beside each text file the run writes (the
// test file, the key file, each version and its key), named as that file with the document's
// extension in place of its own (bio-A-key.txt: bio-A-key.html).
struct DocumentFormat {
    bool Settings::*option;      // the option that asks for it: &Settings::html
    std::string_view extension;  // "html"
    std::string (*render_test)(const paper::Paper&, const layouts::PageOptions&);
    std::string (*render_key)(const paper::Paper&, const layouts::PageOptions&);
};

// A file for a learning platform: one beside the test file, of the typed test only (a platform
// shuffles on its own), named as the key file is, with the format's tag and extension: no tag
// gives bio.gift; the tag "qti" and "zip" would give bio-qti.zip.
struct ExportFormat {
    bool Settings::*option;  // &Settings::gift
    std::string_view tag;
    std::string_view extension;
    exchange::Export (*render)(const paper::Paper&);
};

// In the order their files are written.
std::span<const DocumentFormat> document_formats();
std::span<const ExportFormat> export_formats();

}  // namespace control
