#pragma once
// A GIFT file read by the format's own rules, as Moodle's question bank imports it: questions
// parted by blank lines, "//" comment lines, "::name::", the format marks [html], [moodle],
// [plain] and [markdown], the escapes \~ \= \# \{ \} \: \\ and \n, "$CATEGORY:" lines, and an
// answer block that may stand in the middle of a text (a missing word). A text without a mark
// is Moodle's own format, which is HTML.
#include <string_view>

#include "exchange/bank_question.hpp"

namespace exchange {

// The questions of the file, or the first fault that breaks it (a '{' without its '}', a name
// without its closing "::") with its line. Descriptions (a text with no answer block) are not
// kept; feedback, comments and partial weights of wrong answers are dropped.
BankRead read_gift(std::string_view bytes);

}  // namespace exchange
