/* zuftest_piped_floor TRANSCRIPT_BYTES FILE_BYTES FILE: the floor of a run through pipes, the
 * least any program giving the same results must do. It reads standard input to its end, then
 * writes TRANSCRIPT_BYTES bytes to standard output and FILE_BYTES bytes into FILE, made new,
 * each in pieces as large as the program's output buffer. Nothing else: no parsing, no
 * formatting, no C++ library to load. */
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

enum { piece_size = 128 * 1024 };
static char piece[piece_size];

static int write_bytes(int fd, unsigned long long count) {
    while (count > 0) {
        const size_t n = count < piece_size ? (size_t)count : piece_size;
        const ssize_t put = write(fd, piece, n);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return -1;
        count -= (unsigned long long)put;
    }
    return 0;
}

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    const unsigned long long transcript = strtoull(argv[1], NULL, 10);
    const unsigned long long file_bytes = strtoull(argv[2], NULL, 10);
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, piece, piece_size);
        if (got == 0) break;
        if (got < 0 && errno != EINTR) return 1;
    }
    if (write_bytes(STDOUT_FILENO, transcript) != 0) return 1;
    const int file = open(argv[3], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0 || write_bytes(file, file_bytes) != 0) return 1;
    return close(file) == 0 ? 0 : 1;
}
