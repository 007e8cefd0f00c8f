#pragma once
// The names of the files written beside the test file, made from its name. A name's extension
// is what follows the last full stop of the file's own name (after its last '/'), when that
// stop is neither the first nor the last character of it: "bio.txt" has "txt"; "quiz", ".quiz"
// and "quiz." have none.
#include <string>
#include <string_view>

namespace control {

// The tag and a '-' before the extension: "bio.txt", "key" -> "bio-key.txt"; "quiz", "A-key"
// -> "quiz-A-key".
std::string name_beside(std::string_view test_file_name, std::string_view tag);

// The name with its extension replaced, or given one: "bio.txt", "html" -> "bio.html";
// "quiz", "gift" -> "quiz.gift".
std::string name_with_extension(std::string_view file_name, std::string_view extension);

}  // namespace control
