#pragma once
// A user's text inside an XML document the exports write: always character data or an
// attribute's value, never markup, and only characters XML can hold.
#include <string>
#include <string_view>

namespace exchange {

// The text as character data: the markup characters as references, line breaks as references
// so that no reader folds them, and U+FFFD for what XML cannot hold at all (the other control
// characters, U+FFFE, U+FFFF, bytes that are no UTF-8).
std::string xml_text(std::string_view text);

// The text as an attribute's value between double quotes: as character data, with the quote
// and the tab as references too (a reader turns a tab typed in a value into a space).
std::string xml_attribute(std::string_view text);

}  // namespace exchange
