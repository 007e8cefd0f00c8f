/* The floor of start-up: a bare C program that writes the title screen's 16 rows, colours
 * included, with one write, then waits for a key as the program does at its first prompt. The
 * bytes are those bench/title_screen_bytes.cpp makes, written into title_screen.h at build
 * time, so the floor loads no C++ library and computes nothing. */
#include <unistd.h>

#include "title_screen.h"

int main(void) {
    const char* bytes = kTitleScreen;
    size_t left = sizeof kTitleScreen - 1;
    while (left > 0) {
        const ssize_t n = write(STDOUT_FILENO, bytes, left);
        if (n <= 0) return 1;
        bytes += n;
        left -= (size_t)n;
    }
    char key = 0;
    return read(STDIN_FILENO, &key, 1) < 0 ? 1 : 0;
}
