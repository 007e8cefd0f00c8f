#pragma once
// The independent readers the exports are checked with, each brought down to one line per
// question so that a table of cases can say what a reader must find:
// - GIFT through gift-pegjs (node, installed in tests/tools by scripts/ensure-test-tools.sh);
// - Moodle XML through xmllint (libxml2-utils) for well-formedness, then libxml2 for each
//   question's parts by XPath.
// When a reader is missing, reader_missing() says which and how to get it, so that the test can
// skip with that line.
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_dir.hpp"

namespace exports {

// The fields of a summary line, joined by "|".
std::string fields(std::initializer_list<std::string_view> each);

std::optional<std::string> gift_reader_missing();
std::optional<std::string> xml_reader_missing();

struct Reading {
    std::vector<std::string> questions;  // one line a question, as summarised below
    std::string error;                   // the reader's complaint, empty when it read the file
};

// Each GIFT question as "KIND|NAME|[format]TEXT|answers...": TF ends in T or F, MC lists
// "=right" and "~wrong", Matching "statement -> answer", Short "=answer", Essay its general
// feedback as "####text"; a description is "Description|NAME|[format]TEXT", a category
// "Category|PATH". The escape marks gift-pegjs leaves right of "->" are decoded.
Reading read_gift(const support::TempDir& dir, std::string_view file_name);
// gift-pegjs leaves its own escape marks ("&&058;") in the text right of "->": this undoes them.
std::string decode_gift_marks(std::string text);

// gift-pegjs's own reading: the questions as it gives them, or an error.
struct GiftJson {
    std::vector<nlohmann::json> questions;
    std::string error;
};
GiftJson read_gift_json(const support::TempDir& dir, std::string_view file_name);

// Each XML question as "TYPE|NAME|TEXT" and then what it holds: "grade=N", "single=...",
// "shuffle=...", "lines=N", "info=TEXT", each answer as "TEXT:FRACTION", each subquestion as
// "TEXT -> ANSWER"; a category is "category|PATH". Texts are the decoded character data.
Reading read_moodle_xml(const support::TempDir& dir, std::string_view file_name);

}  // namespace exports
