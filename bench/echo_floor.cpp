// The floor of key-to-echo latency: the least a program can do to echo a key on a terminal.
// It sets the same raw mode as the program's line input, then reads a byte and writes it back
// until its input ends.
#include <termios.h>
#include <unistd.h>

namespace {

termios raw_mode(termios mode) {
    mode.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
    mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    return mode;
}

}  // namespace

int main() {
    termios original{};
    if (::tcgetattr(STDIN_FILENO, &original) != 0) return 1;
    const termios raw = raw_mode(original);
    if (::tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) return 1;
    char byte = 0;
    while (::read(STDIN_FILENO, &byte, 1) == 1)
        if (::write(STDOUT_FILENO, &byte, 1) != 1) break;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &original);
    return 0;
}
