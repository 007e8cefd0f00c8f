#include "console/whole_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace console {
namespace {

std::string reason(int code) { return std::strerror(code); }

// Reads what `fd` holds from its start: nothing, or the reason of the read that failed.
std::optional<std::string> read_all(int fd, std::string& bytes) {
    std::array<char, 65536> block{};
    for (;;) {
        const ssize_t got = ::read(fd, block.data(), block.size());
        if (got == 0) return std::nullopt;
        if (got < 0) {
            if (errno == EINTR) continue;
            return reason(errno);
        }
        bytes.append(block.data(), static_cast<std::size_t>(got));
    }
}

}  // namespace

WholeFile read_whole_file(std::string_view name) {
    WholeFile file;
    const std::string path(name);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        file.failure = reason(errno);
        return file;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        file.failure = reason(errno);
    else if (!S_ISREG(status.st_mode))
        file.failure = "not a regular file";
    else
        file.failure = read_all(fd, file.bytes);
    ::close(fd);
    if (file.failure) file.bytes.clear();
    return file;
}

std::optional<std::string> write_new_file(std::string_view name, std::string_view bytes) {
    const std::string path(name);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) return reason(errno);
    std::optional<std::string> failure;
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            failure = put < 0 ? reason(errno) : std::string("nothing was stored");
            break;
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    if (::close(fd) != 0 && !failure) failure = reason(errno);
    return failure;
}

}  // namespace console
