#pragma once
// User bytes as HTML text: markup characters escaped, and anything an HTML page declared as
// UTF-8 may not hold (a byte outside a well-formed character, a control character, a
// noncharacter) shown as U+FFFD. Every other byte is kept as typed.
#include <cstddef>
#include <string>
#include <string_view>

namespace layouts {

void append_html_text(std::string_view bytes, std::string& out);
std::string html_text(std::string_view bytes);

// The width of the text in columns of an average character: a wide character (Chinese,
// Japanese) takes two.
std::size_t text_width(std::string_view bytes);

// The width of the text's widest word (between spaces) in ems of the pages' serif type,
// estimated on the wide side: a wide letter (m, w, capitals) counts more than a narrow one, a
// wide character (Chinese, Japanese) a whole em.
double widest_word_em(std::string_view bytes);

}  // namespace layouts
