#pragma once
// HTML's named character references ("eacute" for the "&eacute;" of a text): every name HTML
// knows, with the UTF-8 text it stands for.
#include <optional>
#include <string_view>

namespace exchange {

// The text of the reference named `name` (without '&' and ';'); none for a name HTML lacks.
std::optional<std::string_view> named_entity(std::string_view name);

}  // namespace exchange
