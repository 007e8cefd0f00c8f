#pragma once
// The names of the files written beside the test file, each made once from the test file's
// name (never from another name made so). A name's extension is what follows the last full
// stop of the file's own name (after its last '/'), when that stop is neither the first nor the
// last character of it: "bio.txt" has "txt"; "quiz", ".quiz" and "quiz." have none.
#include <string>
#include <string_view>

namespace control {

// The tag and a '-' before the test file's extension: "bio.txt", "key" -> "bio-key.txt";
// "quiz", "A-key" -> "quiz-A-key"; "quiz.", "A" -> "quiz.-A".
std::string name_beside(std::string_view test_file_name, std::string_view tag);

// The same with `extension` in place of the test file's (or given one): "bio.txt", "A-key",
// "html" -> "bio-A-key.html"; "quiz.", "A", "html" -> "quiz.-A.html". An empty tag adds no '-'.
std::string name_beside(std::string_view test_file_name, std::string_view tag, std::string_view extension);

// The name with its extension replaced, or given one: "bio.txt", "html" -> "bio.html";
// "quiz", "gift" -> "quiz.gift"; "quiz.", "html" -> "quiz..html".
std::string name_with_extension(std::string_view file_name, std::string_view extension);

}  // namespace control
