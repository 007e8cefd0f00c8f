/*
 * Creates, opens and checks the directions file. header_line is the one source of the protected
 * text: write_defaults writes its lines and header_intact compares against them, so the two cannot
 * drift apart. The calls go in order: fill in a missing file, open it, then let header_intact read
 * past the header, which leaves the file at the first direction line.
 */
#include "directions/directions_file.hpp"

#include <cerrno>
#include <string>

#include "directions/banner.hpp"

namespace directions {
namespace {

constexpr std::string_view kFirstLine = "0000000000000000000 Do not change this part of the file.  00000000000000000";
constexpr std::string_view kLastLine = "00000000000000000 The test directions below may be altered. 000000000000000";

// Each entry becomes one line of the file and is told apart by its position alone: the general
// directions first, then the sections as they are offered.
constexpr std::array<std::string_view, 7> kDefaultDirections{
    "General Directions: Completely follow the directions at the beginning of each section. Always use your "
    "cover sheet. Raise your hand if you have a question. Check your answers if you finish the test early.",
    "TRUE/FALSE: For each of the following statements, write in the blank either the word 'True' or 'False.'",
    "MULTIPLE CHOICE:  For each of these questions, write in the blank the letter of the correct answer",
    "MATCHING: Read the left column and find the word(s) of the most correct response in the right column. "
    "Write that letter in the space provided. Each answer may be used once, more than once, or not at all.",
    "COMPLETION: In this section you are to write the word, phrase, or expression which best completes the "
    "statement.  Write your answers in the blanks.",
    "SHORT ANSWER: Write the correct answer in the space provided under each item.",
    "Essay: In paragraph form, in the lines below, answer the following essay question.",
};

text::Text framed(std::string_view inner) {
    text::Text line("0");
    line.append(inner);
    line.append("0");
    return line;
}

void write_defaults() {
    // Only as a new file in this folder: a link of that name, even one that points nowhere, is
    // never followed.
    console::TextFile file(kFileName);
    file.create_new();
    for (std::size_t k = 0; k < kHeaderLines; ++k) file.write_line(header_line(k));
    // Fills the 17th line, which header_intact reads and drops; without it the general directions
    // would be lost there.
    file.write_line(std::string(77, ' '));
    for (std::string_view direction : kDefaultDirections) file.write_line(direction);
    file.close();
}

}  // namespace

// k = 2 gives the first row of kArtTop and k = 9 the first of kArtBottom; 7 and 8 are the empty
// rows between them. k = 15, and anything above, gives the closing line.
text::Text header_line(std::size_t k) {
    if (k == 0) return text::Text(kFirstLine);
    if (k == 1) return framed(std::string(39, ' ') + std::string(kCredit) + std::string(7, ' '));
    if (k >= 2 && k <= 6) return framed(kArtTop[k - 2]);
    if (k == 7 || k == 8) return framed(std::string(73, ' '));
    if (k >= 9 && k <= 14) return framed(kArtBottom[k - 9]);
    return text::Text(kLastLine);
}

bool write_defaults_if_missing() {
    // Only ENOENT, no such file, leads to writing; with any other result the file is left alone.
    if (console::readable_or_why(kFileName) != ENOENT) return false;
    write_defaults();
    return true;
}

console::TextFile open_directions(const console::HandOvers& hand_overs) {
    console::TextFile directions_file(kFileName);
    directions_file.open_for_reading(hand_overs);
    return directions_file;
}

bool header_intact(console::TextFile& directions_file) {
    bool intact = true;
    for (std::size_t k = 0; k < kHeaderLines; ++k)
        if (directions_file.read_line() != header_line(k)) intact = false;
    directions_file.read_line();  // the separator line: anything goes
    return intact;
}

}  // namespace directions
