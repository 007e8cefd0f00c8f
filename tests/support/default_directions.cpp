/*
 * Builds the whole default directions text in memory, line by line, and joins the lines with CR
 * LF. Writing the file and looking up a single line both start from that one string, so they
 * cannot disagree. Nothing is cached: each call builds the text afresh.
 */
#include "support/default_directions.hpp"

#include <vector>

#include "support/crlf.hpp"

namespace support {

std::string default_directions() {
    const std::string side = "0";
    // Each row is 73 characters wide, so that with the one-character side at both ends it fills
    // the same 75 columns as the other protected lines. Rows 0 to 4 make the upper picture, rows 5
    // to 10 the lower.
    const std::vector<std::string> art = {
        "   ZZZZZZZZ U      U FFFFFFFF  ** SSSSSS  TTTTTTT EEEEEE SSSSSS TTTTTTT  ",
        "        ZZ  U      U F         *  SS         T    E      SS        T     ",
        "      ZZ    U      U FFFFF          S        T    E____     S      T     ",
        "    ZZ      U      U F               SS      T    E          SS    T     ",
        "   ZZZZZZZZ UUUUUUUU F            SSSSS      T    EEEEEE SSSSSS    T     ",
        "  FFFFF OOOOO RRRRRR  MM    MM      A     TTTTTTT TTTTTTT EEEEEE RRRRRR  ",
        "  F     O   O R    R  M  M M M     A A       T       T    E      R    R  ",
        "  FFFFF O   O R    R  M   M  M    A   A      T       T    E____  R    R  ",
        "  F     O   O RRRRR   M      M   AAAAAAA     T       T    E      RRRRR   ",
        "  F     O   O R    R  M      M  A       A    T       T    E      R    R  ",
        "  F     OOOOO R     R M      M A         A   T       T    EEEEEE R     R ",
    };
    std::vector<std::string> lines;
    // The parts must add up to 75 columns: 19 + 39 + 17 here, and 1 + 39 + 27 + 7 + 1 in the next
    // line.
    lines.push_back(std::string(19, '0') + " Do not change this part of the file.  " + std::string(17, '0'));
    lines.push_back(side + std::string(39, ' ') + "Created by Quorvent v. 0.3a" + std::string(7, ' ') + side);
    for (int i = 0; i < 5; ++i) lines.push_back(side + art[static_cast<size_t>(i)] + side);
    lines.push_back(side + std::string(73, ' ') + side);
    lines.push_back(side + std::string(73, ' ') + side);
    for (size_t i = 5; i < art.size(); ++i) lines.push_back(side + art[i] + side);
    lines.push_back(std::string(17, '0') + " The test directions below may be altered. " + std::string(15, '0'));
    lines.push_back(std::string(77, ' '));
    lines.push_back(
        "General Directions: Completely follow the directions at the beginning of each section. "
        "Always use your cover sheet. Raise your hand if you have a question. Check your answers if "
        "you finish the test early.");
    lines.push_back(
        "TRUE/FALSE: For each of the following statements, write in the blank either the word "
        "'True' or 'False.'");
    // The two spaces after the colon and the missing full stop at the end are part of the expected
    // bytes, so tidying them would change the file.
    lines.push_back(
        "MULTIPLE CHOICE:  For each of these questions, write in the blank the letter of the correct "
        "answer");
    lines.push_back(
        "MATCHING: Read the left column and find the word(s) of the most correct response in the "
        "right column. Write that letter in the space provided. Each answer may be used once, more "
        "than once, or not at all.");
    lines.push_back(
        "COMPLETION: In this section you are to write the word, phrase, or expression which best "
        "completes the statement.  Write your answers in the blanks.");
    lines.push_back("SHORT ANSWER: Write the correct answer in the space provided under each item.");
    lines.push_back("Essay: In paragraph form, in the lines below, answer the following essay question.");
    return support::join_crlf(lines);
}

void put_default_directions(const TempDir& dir) { dir.write("change_directions.txt", default_directions()); }

// k runs from 1 to 24: 18 picks index 17, the General Directions line. For 0 the cast turns -1
// into a huge index, so at() throws std::out_of_range, as it does for 25.
std::string directions_line(int k) { return split_crlf(default_directions()).at(static_cast<std::size_t>(k - 1)); }

}  // namespace support
