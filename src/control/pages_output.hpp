#pragma once
// The print view's pages a run writes with --html: one beside each text file it writes, of the
// same name with .html for its extension (bio.txt: bio.html; bio-A-key.txt: bio-A-key.html).
#include <optional>
#include <string>
#include <string_view>

#include "control/settings.hpp"
#include "layouts/page_options.hpp"
#include "paper/paper.hpp"

namespace control {

std::string page_name(std::string_view text_file_name);

// The pages' paper and type, for a test file of that name; none without --html.
std::optional<layouts::PageOptions> page_options(std::string_view test_file_name, const Settings& settings);

// The page of a paper beside its text file of that name and, when `with_key`, the key's page
// beside its key file.
void write_pages(const paper::Paper& paper, std::string_view text_file_name, bool with_key,
                 const layouts::PageOptions& options);

}  // namespace control
