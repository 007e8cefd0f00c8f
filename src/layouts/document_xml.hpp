#pragma once
// What the two document writers share: clean text escaped for XML, and lengths in points.
#include <string>
#include <string_view>

#include "layouts/document.hpp"

namespace layouts::document {

// Clean text (see clean_text) as XML character data or an attribute's value.
void append_escaped(std::string& out, std::string_view clean);

// A length in points with at most two decimals, as "51pt" or "45.35pt".
std::string points(Twips length);

// The style of that id, or null.
const ParagraphStyle* find_style(const Document& doc, std::string_view id);

// The tab stops a paragraph of that style has: its own, or those of the nearest style it is
// based on that sets some.
std::vector<TabStop> effective_tabs(const Document& doc, const ParagraphStyle& style);

// The left indent a paragraph of that style has: its own, or that of the nearest style it is
// based on that sets one; 0 when none does.
Twips effective_indent(const Document& doc, const ParagraphStyle& style);

}  // namespace layouts::document
