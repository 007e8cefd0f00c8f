/*
 * Holds the command line's two fixed texts as string literals joined at compile time, so a call
 * only hands out a view: nothing is built, allocated or printed here. The views point at literals,
 * which last as long as the program, so a caller may keep them. The version comes from the build
 * as the macro ZUFTEST_VERSION, and compiling stops with the #error text when it is not defined.
 */
#include "control/usage.hpp"

#ifndef ZUFTEST_VERSION
#error "the build gives the program's version as ZUFTEST_VERSION"
#endif

namespace control {

// The adjacent literals form one string, so each row needs its own line feed: a row without it
// would run into the next. The view's length is found by looking for the ending zero byte, so a
// zero byte inside the text would cut it short there. Nothing ties the text to the code it
// describes: a changed option, key, file name or exit status has to be changed here by hand.
std::string_view help_text() {
    return "Usage: zuftest [OPTION]...\n"
           "Write a paper test in a guided dialogue. zuftest offers eight kinds of section\n"
           "in turn (header, test directions, true/false, multiple choice, matching,\n"
           "completion, short answer, essay), asks for the items of each one you accept\n"
           "and writes them, laid out for printing, into a plain-text test file. Answers\n"
           "piped to standard input are read one a line.\n"
           "\n"
           "Options:\n"
           "  -a, --answers=FILE  record every answer in FILE, one a line; when FILE holds\n"
           "                      answers already, replay them first, then go on from there\n"
           "      --color=WHEN    colour on a terminal: auto (the default), always or\n"
           "                      never; also spelled --colour\n"
           "  -h, --help          show this help and exit\n"
           "  -k, --key           after the last section, ask for each item's right answer\n"
           "                      and its points, and write them as an answer key beside\n"
           "                      the test file\n"
           "  -V, --version       show the version and exit\n"
           "\n"
           "Editing keys:\n"
           "  Left, Right, Home, End   move; also Ctrl+B, Ctrl+F, Ctrl+A, Ctrl+E\n"
           "  Alt+B, Alt+F             to the start of the previous word, the end of the\n"
           "                           next word; also Ctrl+Left, Ctrl+Right\n"
           "  Backspace, Ctrl+S        remove the character before the cursor\n"
           "  Delete, Ctrl+D           remove the character under the cursor\n"
           "  Ctrl+U                   remove everything before the cursor\n"
           "  Ctrl+K                   remove everything from the cursor to the end\n"
           "  Ctrl+W                   remove the word before the cursor, back to a blank\n"
           "  Esc, Ctrl+Y              clear the line\n"
           "  Insert                   switch between overtype (the default) and insert\n"
           "  Up, Down                 walk through the text answers given earlier\n"
           "  Ctrl+C                   quit at once; the test file keeps what it holds\n"
           "  Ctrl+Z                   ignored; other control characters are typed\n"
           "\n"
           "Files, in the current folder:\n"
           "  change_directions.txt    the directions of the sections, made on the first\n"
           "                           run: edit its direction lines, keep its header\n"
           "  the test file            named by you at the start of the run\n"
           "  its key file (--key)     beside it, -key before its extension (bio-key.txt);\n"
           "                           a file of that name is first kept as NAME~\n"
           "\n"
           "Exit status:\n"
           "  0      the run ended normally, also when the directions header was changed\n"
           "  1      the input ended before the test was finished\n"
           "  2      a usage error, before anything is shown: an unknown option, a stray\n"
           "         argument, an answers file that cannot be opened or whose first line\n"
           "         cannot name the test file\n"
           "  errno  a file could not be created, read or written during the run: the\n"
           "         system's error number, with a report on standard output\n"
           "  128+n  ended by signal n (Ctrl+C gives 130)\n"
           "\n"
           "The manual page zuftest(1) tells about answer files, the environment and more.\n";
}

// ZUFTEST_VERSION has to expand to a quoted string literal, since it is joined to its neighbours
// as it stands: defined as "1.2", it gives "zuftest 1.2" and a line feed, while a bare 1.2 would
// not compile.
std::string_view version_text() { return "zuftest " ZUFTEST_VERSION "\n"; }

}  // namespace control
