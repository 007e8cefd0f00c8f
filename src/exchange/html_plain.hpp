#pragma once
// The plain text of a question bank's HTML: what a reader sees, without the markup. Tags are
// taken out (a line break, a paragraph and the other blocks become a space), every character
// reference is decoded (named ones such as "&eacute;" and "&nbsp;" included), runs of white
// space become one space, and the ends are trimmed. A picture has no text, and a link keeps
// only its words: both are said, so that the question can be named.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace exchange {

struct PlainText {
    std::string text;
    bool picture = false;  // an <img>, <svg>, <video>, ... was left out
    bool link = false;     // an <a href> kept only its words
};

PlainText plain_from_html(std::string_view html);

// A character reference's text (`name` between '&' and ';': "amp", "#233", "#xE9"); none when
// it is no reference. A number that is no character gives U+FFFD.
std::optional<std::string> decoded_reference(std::string_view name);

// The text with every line break (LF, CR LF) made a space: an answer is one line.
std::string one_line(std::string_view text);

// At most `max` bytes of `text`, cut where a UTF-8 character ends.
std::string_view cut_to(std::string_view text, std::size_t max);

}  // namespace exchange
