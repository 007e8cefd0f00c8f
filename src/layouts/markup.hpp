#pragma once
// The bytes of an HTML page as they are built: markup the page writes itself, and user text,
// which is escaped on the way in.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace layouts {

class Markup {
public:
    // Markup of the page's own, as it is.
    Markup& operator<<(std::string_view markup) {
        bytes_ += markup;
        return *this;
    }
    // User bytes, as HTML text.
    Markup& text(std::string_view user_bytes);
    Markup& number(std::size_t value);

    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

}  // namespace layouts
