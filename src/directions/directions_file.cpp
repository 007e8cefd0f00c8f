#include "directions/directions_file.hpp"

#include <string>

#include "console/io_error.hpp"
#include "console/keyboard.hpp"
#include "console/screen.hpp"
#include "directions/banner.hpp"

namespace directions {
namespace {

constexpr std::string_view FIRST_LINE = "0000000000000000000 Do not change this part of the file.  00000000000000000";
constexpr std::string_view LAST_LINE = "00000000000000000 The test directions below may be altered. 000000000000000";

constexpr std::array<std::string_view, 7> DEFAULT_DIRECTIONS{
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

console::Text framed(std::string_view inner) {
    console::Text line("0");
    line.append(inner);
    line.append("0");
    return line;
}

void write_defaults(console::TextFile& file) {
    for (std::size_t k = 0; k < HEADER_LINES; ++k) file.write_line(header_line(k));
    file.write_line(std::string(77, ' '));
    for (std::string_view direction : DEFAULT_DIRECTIONS) file.write_line(direction);
}

void first_run_notice() {
    console::write_line("A text file has been created in the directory where this program resides.");
    console::write_line("Its name is 'change_directions.txt.' If you wish to change the ");
    console::write_line("instructions that go on your test, you may do so with this file.");
    console::write("When you are finished, save that text file, and press the");
    console::set_colour(14);
    console::write_line(" Delete key ");
    console::set_colour(15);
    console::write_line("for this program to continue.");
}

}  // namespace

console::Text header_line(std::size_t k) {
    if (k == 0) return console::Text(FIRST_LINE);
    if (k == 1) return framed(std::string(39, ' ') + std::string(CREDIT) + std::string(7, ' '));
    if (k >= 2 && k <= 6) return framed(ART_TOP[k - 2]);
    if (k == 7 || k == 8) return framed(std::string(73, ' '));
    if (k >= 9 && k <= 14) return framed(ART_BOTTOM[k - 9]);
    return console::Text(LAST_LINE);
}

void FILECHECK(console::TextFile& CHEKFILE) {
    {
        console::IoChecksOff checks_off;
        CHEKFILE.open_for_reading();
        if (console::take_io_error() == 0) return;
    }
    CHEKFILE.bind(FILE_NAME);
    CHEKFILE.create();
    write_defaults(CHEKFILE);
    CHEKFILE.close();

    first_run_notice();
    console::hide_cursor();
    console::wait_for_key();  // the key stays pending for the next read
    console::clear_screen();
    CHEKFILE.bind(FILE_NAME);
    CHEKFILE.open_for_reading();
    console::show_cursor();
}

void check_header(console::TextFile& CHEKFILE, console::Text& QUESTION_INPUT, std::int16_t& OUT_WA) {
    for (std::size_t k = 0; k < HEADER_LINES; ++k) {
        QUESTION_INPUT = CHEKFILE.read_line();
        if (QUESTION_INPUT != header_line(k)) OUT_WA = 1;
    }
    QUESTION_INPUT = CHEKFILE.read_line();  // the separator line: anything goes
}

}  // namespace directions

