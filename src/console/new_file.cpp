#include "console/new_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace console {

std::optional<std::string> write_new_file(std::string_view name, std::string_view bytes) {
    const std::string path(name);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) return std::string(std::strerror(errno));
    std::optional<std::string> failure;
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            failure = put < 0 ? std::string(std::strerror(errno)) : std::string("nothing was stored");
            break;
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    if (::close(fd) != 0 && !failure) failure = std::string(std::strerror(errno));
    return failure;
}

}  // namespace console
