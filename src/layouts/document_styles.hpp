#pragma once
// What the test's and the key's documents share: the page of the paper asked for, the font,
// the footer with "Page n of m", and the named styles a teacher edits, sized as the print
// view sizes its page (11 pt type, or 18 pt in large print).
#include <string>
#include <string_view>
#include <vector>

#include "layouts/document.hpp"
#include "layouts/page_options.hpp"
#include "paper/paper.hpp"

namespace layouts {

// The ids of the named styles.
namespace style {
inline constexpr const char* kTitle = "Title";                  // the course, and the date at the right
inline constexpr const char* kTopic = "Topic";                  // the topic
inline constexpr const char* kVersion = "Version";              // "Version A"
inline constexpr const char* kNameLine = "NameLine";            // the name and score lines
inline constexpr const char* kGeneral = "GeneralDirections";    // the general directions
inline constexpr const char* kDirections = "Directions";        // a section's directions, its points at the right
inline constexpr const char* kPart = "Part";                    // "Section 2:" of matching
inline constexpr const char* kItem = "Item";                    // a numbered item, its number hanging
inline constexpr const char* kItemWithBlank = "ItemWithBlank";  // an item with its answer blank before the number
inline constexpr const char* kMatchingStatement = "MatchingStatement";  // a statement of a matching section
inline constexpr const char* kAnswerBlank = "AnswerBlank";              // large print: the answer blank above its item
inline constexpr const char* kItemUnderBlank = "ItemUnderBlank";        // large print: the item under its blank
inline constexpr const char* kAnswer = "Answer";                        // a possible answer, its label hanging
inline constexpr const char* kAnswersTwo = "AnswersTwo";                // possible answers two to a line
inline constexpr const char* kAnswersThree = "AnswersThree";            // possible answers three to a line
inline constexpr const char* kMatchingAnswer = "MatchingAnswer";        // an answer of a matching section's column
inline constexpr const char* kAnswerSpace = "AnswerSpace";              // the room for a short answer
inline constexpr const char* kRule = "Rule";                            // one ruled line for an essay
inline constexpr const char* kKeyTitle = "KeyTitle";                    // "ANSWER KEY"
inline constexpr const char* kKeyTotal = "KeyTotal";                    // the seed and the total
inline constexpr const char* kKeyHeading = "KeyHeading";                // a kind of section in the key
inline constexpr const char* kKeyPart = "KeyPart";                      // a matching section in the key
inline constexpr const char* kKey = "Key";                              // an item's number and its key
inline constexpr const char* kFooter = "Footer";
// Character styles.
inline constexpr const char* kBlank = "Blank";    // an answer blank: underlined
inline constexpr const char* kPoints = "Points";  // the points beside a section's name
inline constexpr const char* kDate = "Date";      // the date beside the course
inline constexpr const char* kNoKey = "NoKey";    // "(no key)"
}  // namespace style

// A document with its page, font, styles and footer, titled as the print view's page (`what`
// as there), its body begun with the paper's header: the version, the course with the date
// beside it, the topic.
document::Document document_frame(const paper::Paper& paper, const PageOptions& options, std::string_view what);

// A paragraph of one run of user text (cleaned on the way in) in that style.
document::Paragraph text_paragraph(const char* style, std::string_view user_text);

// The columns of a matching section's table, for the page of `frame`.
std::vector<document::Twips> matching_columns(const document::Document& frame, const PageOptions& options);

// Points ("2 points each, 4 points") as one run that no line breaks: its spaces no-break
// spaces, so that at the right of a heading it stands whole on its last line or on a line of its
// own.
document::Run points_run(std::string_view points);

// The underscores that make a completion's blank.
std::string fill_blank(const PageOptions& options);

}  // namespace layouts
