#pragma once
// A QTI package as its readers find it, for the tests of the QTI export:
// - the zip through unzip (`unzip -t`, then unpacked into a folder of the test's directory);
// - every file of it through xmllint (well formed), the assessment against the QTI 1.2 DTD,
//   which is in the folder of Canvas's converter;
// - the package through that converter, the program Canvas runs on an uploaded "QTI .zip
//   file", and what it made brought down to one line per part (tests/tools/qti_summary.py).
// When a reader is missing, the *_missing() functions say which, so that the test can skip with
// that line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "readers.hpp"
#include "support/temp_dir.hpp"

namespace exports {

// unzip and xmllint; with `dtd`, the converter's folder for its DTD too.
std::optional<std::string> qti_checkers_missing(bool dtd);
// The converter and the Python it runs with (Debian's python3 with python3-lxml).
std::optional<std::string> qti_converter_missing();

// Unpacks the package `zip_name` of `dir` into `folder` there and checks it: its integrity, each
// file well formed, and with `dtd` the assessment valid against the QTI 1.2 DTD. Returns the
// first complaint, or an empty text when there is none.
std::string check_qti_package(const support::TempDir& dir, std::string_view zip_name, std::string_view folder,
                              bool dtd);

// Each mattext of the unpacked assessment in `folder`, in document order, as its character data.
std::vector<std::string> qti_texts(const support::TempDir& dir, std::string_view folder);

// The names of the zip's entries, in their order.
std::vector<std::string> zip_entries(const support::TempDir& dir, std::string_view zip_name);

// The unpacked manifest's resource as "TYPE|HREF|FILE HREF".
std::string qti_manifest_resource(const support::TempDir& dir, std::string_view folder);

// Every identifier in the package's assessment: its own, its sections' and its items'.
std::vector<std::string> qti_identifiers(const support::TempDir& dir, std::string_view zip_name);

// The title of the unpacked assessment in `folder`, as its attribute's value.
std::string qti_title(const support::TempDir& dir, std::string_view folder);

// The package checked as above, then converted: the converter's parts as qti_summary.py prints
// them; the error names the first check or run that failed, or an item count that differs
// between the assessment and the converter's output.
Reading read_qti(const support::TempDir& dir, std::string_view zip_name);

}  // namespace exports
