#pragma once
// A Moodle XML file read with libxml2: nothing from outside the file is ever fetched or
// followed (no network, no external entity, no DTD), and a document that declares an entity is
// refused at its first declaration, before anything is expanded.
#include <string_view>

#include "exchange/bank_question.hpp"

namespace exchange {

// The questions under the <quiz> root, or why the file cannot be read (a fault of its XML,
// an entity declared, another root) with its line. Descriptions are not kept.
BankRead read_moodle_xml(std::string_view bytes);

// True when the bytes are XML rather than GIFT: after a byte order mark and blanks, an XML
// declaration, a document type or the <quiz> root comes first.
bool looks_like_xml(std::string_view bytes);

}  // namespace exchange
