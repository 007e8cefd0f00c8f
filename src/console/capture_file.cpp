#include "console/capture_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace console {

CaptureFile::~CaptureFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> CaptureFile::make(std::string_view name) {
    const std::string path(name);
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd_ < 0) return std::string(std::strerror(errno));
    return std::nullopt;
}

std::string CaptureFile::take() {
    std::string bytes;
    std::array<char, 16384> block{};
    for (;;) {
        const ssize_t got = ::pread(fd_, block.data(), block.size(), static_cast<off_t>(taken_));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return bytes;
        bytes.append(block.data(), static_cast<std::size_t>(got));
        taken_ += static_cast<std::uint64_t>(got);
    }
}

}  // namespace console
