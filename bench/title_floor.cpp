// The floor of start-up: a bare program that writes the title screen's 16 rows, colours
// included, with one write, then waits for a key as the program does at its first prompt.
#include <unistd.h>

#include <string>

#include "title_screen_bytes.hpp"

int main() {
    const std::string screen = bench::title_screen_bytes();
    std::size_t done = 0;
    while (done < screen.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, screen.data() + done, screen.size() - done);
        if (n <= 0) return 1;
        done += static_cast<std::size_t>(n);
    }
    char key = 0;
    return ::read(STDIN_FILENO, &key, 1) < 0 ? 1 : 0;
}
