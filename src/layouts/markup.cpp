/*
 * Appends escaped user text and decimal numbers to the page's buffer, returning the page for
 * chaining.
 */
#include "layouts/markup.hpp"

#include "layouts/html_text.hpp"

namespace layouts {

Markup& Markup::text(std::string_view user_bytes) {
    append_html_text(user_bytes, bytes_);
    return *this;
}

Markup& Markup::number(std::size_t value) {
    bytes_ += std::to_string(value);
    return *this;
}

}  // namespace layouts
