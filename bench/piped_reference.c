/* zuftest_piped_reference FILE: a yardstick for the cost of the work through pipes. A loop
 * written by hand for the bench's answers alone (bench/answers.cpp): for each true/false
 * statement and each addition to the essay question it writes the very bytes the program
 * writes, to standard output and into FILE, through two output buffers as large as the
 * program's, reading standard input in blocks as the program does. It asks nothing, checks
 * nothing and handles no other answers: what it costs per item is about the least that writing
 * those bytes in a program costs, beside the floor, which only moves as many bytes. What comes
 * before the first item and after the last is left out; only the cost per item is compared. */
#include <errno.h>
#include <fcntl.h>
#include <stdbool.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

enum { block_size = 128 * 1024, longest_line = 254 };

struct output {
    int fd;
    size_t used;
    char bytes[block_size];
};

static struct output transcript = {STDOUT_FILENO, 0, {0}};
static struct output file = {-1, 0, {0}};

static void flush(struct output* out) {
    size_t done = 0;
    while (done < out->used) {
        const ssize_t put = write(out->fd, out->bytes + done, out->used - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) _exit(1);
        done += (size_t)put;
    }
    out->used = 0;
}

static void put(struct output* out, const char* bytes, size_t n) {
    if (n > block_size - out->used) flush(out);
    memcpy(out->bytes + out->used, bytes, n);
    out->used += n;
}

#define PUT_LITERAL(out, literal) put((out), (literal), sizeof(literal) - 1)

/* The input, read in blocks; a line is taken whole once its LF is in the block. */
static char input[block_size];
static size_t input_start = 0;
static size_t input_end = 0;

/* The next line, its LF left out; false at the end of the input. */
static bool next_line(const char** line, size_t* length) {
    for (;;) {
        const char* start = input + input_start;
        const char* lf = memchr(start, '\n', input_end - input_start);
        if (lf != NULL) {
            *line = start;
            *length = (size_t)(lf - start);
            input_start += *length + 1;
            return true;
        }
        memmove(input, start, input_end - input_start);
        input_end -= input_start;
        input_start = 0;
        ssize_t got = 0;
        do got = read(STDIN_FILENO, input + input_end, block_size - input_end);
        while (got < 0 && errno == EINTR);
        if (got <= 0) return false;
        input_end += (size_t)got;
    }
}

static void skip_lines(int count) {
    const char* line = NULL;
    size_t length = 0;
    for (int i = 0; i < count; ++i)
        if (!next_line(&line, &length)) _exit(1);
}

/* "1", "2", ... counted up in decimal, as the program numbers its items. */
struct number {
    char digits[24];
    size_t length;
    long value;
};

static void count_up(struct number* n) {
    ++n->value;
    size_t i = n->length;
    while (i > 0 && n->digits[i - 1] == '9') n->digits[--i] = '0';
    if (i > 0) {
        ++n->digits[i - 1];
        return;
    }
    memmove(n->digits + 1, n->digits, n->length);
    n->digits[0] = '1';
    ++n->length;
}

static void true_false_statements(void) {
    static const char* const kSuffixes[] = {"th", "st", "nd", "rd"};
    struct number n = {"0", 1, 0};
    const char* line = NULL;
    size_t length = 0;
    do {
        count_up(&n);
        PUT_LITERAL(&transcript, "\nWhat is the ");
        put(&transcript, n.digits, n.length);
        put(&transcript, kSuffixes[n.value <= 3 ? n.value : 0], 2);
        PUT_LITERAL(&transcript, " statement?\n > ");
        if (!next_line(&line, &length) || length > longest_line) _exit(1);
        put(&transcript, line, length);
        PUT_LITERAL(&transcript, "\n\nWould you like to add another true/false statement?\n > ");
        PUT_LITERAL(&file, " _____________ ");
        put(&file, n.digits, n.length);
        PUT_LITERAL(&file, ". ");
        put(&file, line, length);
        PUT_LITERAL(&file, "\r\n \r\n");
        if (!next_line(&line, &length) || length != 1) _exit(1);
        put(&transcript, line, 1);
        PUT_LITERAL(&transcript, "\n");
    } while (line[0] == 'y');
}

static void essay_additions(void) {
    const char* line = NULL;
    size_t length = 0;
    for (;;) {
        PUT_LITERAL(&transcript, "Do you need more space to write your essay question? Yes or No?\n > ");
        if (!next_line(&line, &length) || length != 1) _exit(1);
        put(&transcript, line, 1);
        PUT_LITERAL(&transcript, "\n");
        if (line[0] != 'y') return;
        PUT_LITERAL(&transcript, "What would you like to add?\n > ");
        if (!next_line(&line, &length) || length > longest_line) _exit(1);
        put(&transcript, line, length);
        PUT_LITERAL(&transcript, "\n");
        put(&file, line, length);
    }
}

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    file.fd = open(argv[1], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file.fd < 0) return 1;
    const char* line = NULL;
    size_t length = 0;
    skip_lines(3); /* the test file's name, no header, no test directions */
    if (!next_line(&line, &length)) return 1;
    if (line[0] == 'y') true_false_statements();
    skip_lines(6); /* the other sections, one essay question */
    if (!next_line(&line, &length)) return 1;
    put(&file, line, length); /* the essay question */
    essay_additions();
    skip_lines(1); /* the answer lines */
    flush(&transcript);
    flush(&file);
    return close(file.fd) == 0 ? 0 : 1;
}
