#include "console/whole_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace console {
namespace {

WholeFile failed(std::string reason) { return WholeFile{std::nullopt, std::move(reason)}; }

WholeFile read_open(int fd, std::size_t max_bytes) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return failed(std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return failed("it is no regular file");
    if (static_cast<std::uint64_t>(st.st_size) > max_bytes)
        return failed("it is larger than " + std::to_string(max_bytes / (std::size_t{1024} * 1024)) + " MiB");
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failed(std::strerror(errno));
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return WholeFile{std::move(bytes), {}};
}

}  // namespace

WholeFile read_whole_file(std::string_view name, std::size_t max_bytes) {
    const std::string path(name);
    // Not blocking: a FIFO of that name must not hold the program up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return failed(std::strerror(errno));
    WholeFile file = read_open(fd, max_bytes);
    ::close(fd);
    return file;
}

}  // namespace console
