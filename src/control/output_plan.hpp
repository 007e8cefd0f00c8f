#pragma once
// The one plan of the files a run writes beside the test file: each one's name, made once from
// the test file's name, the paper it shows and how it is rendered. The test file's name is
// checked against it (file_name.hpp), the files are written by it (outputs.hpp), and the notes
// on standard error name its files.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "control/output_formats.hpp"
#include "control/settings.hpp"

namespace control {

struct PlannedOutput {
    // The paper as a text file: a version's test, or a key.
    struct Text {};
    // How the file's bytes are made from its paper.
    using Form = std::variant<Text, const DocumentFormat*, const ExportFormat*>;

    std::string name;
    std::optional<int> version;  // the paper it shows: none for the typed test, else 0 for A, ...
    bool key = false;            // the paper's key rather than its test (a text file, a document)
    Form form;
};

// True when the settings ask for any file beside the test file: only then is the test kept
// as data.
bool plans_outputs(const Settings& settings);

// Every file the settings ask for beside a test file of that name, in the order they are
// written: the typed test's key file and the documents beside the test file and the key file;
// then each version's test and key and their documents; then the exports.
std::vector<PlannedOutput> plan_outputs(std::string_view test_file_name, const Settings& settings);

}  // namespace control
