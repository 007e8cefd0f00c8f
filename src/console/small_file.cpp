/*
 * Reads up to max_bytes of a regular file into a string, and gives none when a step fails.
 */
#include "console/small_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace console {

std::optional<std::string> read_small_file(std::string_view name, std::size_t max_bytes) {
    const std::string path(name);
    // Not blocking: a FIFO of that name must not hold the program up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> bytes;
    struct stat st {};
    // Asked of the open descriptor, so the answer is about the very file that is read.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        std::string read_so_far(max_bytes, '\0');
        std::size_t got = 0;
        bool failed = false;
        // A read may give fewer bytes than asked: a 10-byte file with max_bytes 64 takes one read
        // of 10 and one of 0. An empty file gives an empty string, not none.
        while (got < max_bytes) {
            const ssize_t n = ::read(fd, read_so_far.data() + got, max_bytes - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) failed = true;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        if (!failed) {
            read_so_far.resize(got);
            bytes = std::move(read_so_far);
        }
    }
    ::close(fd);
    return bytes;
}

}  // namespace console
