/* The floor of key-to-echo latency: the least a program that waits for its keys can do to echo
 * one on a terminal, in C, so that no C++ library is loaded. It sets the same raw mode as the
 * program's line input, then per key waits for it (poll), reads it and writes it back, until
 * its input ends. */
#include <poll.h>
#include <termios.h>
#include <unistd.h>

static struct termios raw_mode(struct termios mode) {
    mode.c_iflag &= ~(tcflag_t)(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
    mode.c_lflag &= ~(tcflag_t)(ICANON | ECHO | ISIG | IEXTEN);
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    return mode;
}

int main(void) {
    struct termios original;
    if (tcgetattr(STDIN_FILENO, &original) != 0) return 1;
    const struct termios raw = raw_mode(original);
    if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) return 1;
    char byte = 0;
    struct pollfd input = {STDIN_FILENO, POLLIN, 0};
    while (poll(&input, 1, -1) == 1 && read(STDIN_FILENO, &byte, 1) == 1)
        if (write(STDOUT_FILENO, &byte, 1) != 1) break;
    tcsetattr(STDIN_FILENO, TCSANOW, &original);
    return 0;
}
