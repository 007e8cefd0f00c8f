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

// Characters in the bytes, as the page shows them (each byte that starts no well-formed
// character counts as one).
std::size_t character_count(std::string_view bytes);

}  // namespace layouts
