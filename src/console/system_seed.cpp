#include "console/system_seed.hpp"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "console/stop.hpp"

namespace console {
namespace {

constexpr const char* kRandomDevice = "/dev/urandom";

std::uint64_t from_bytes(const unsigned char (&bytes)[sizeof(std::uint64_t)]) {
    std::uint64_t seed = 0;
    std::memcpy(&seed, bytes, sizeof seed);
    return seed;
}

// The system call, when the system has it; it blocks only before the system's pool is first
// filled, at boot.
std::optional<std::uint64_t> from_getrandom() {
    unsigned char bytes[sizeof(std::uint64_t)];
    for (;;) {
        const ssize_t got = ::getrandom(bytes, sizeof bytes, 0);
        if (got == static_cast<ssize_t>(sizeof bytes)) return from_bytes(bytes);
        if (got < 0 && errno != EINTR) return std::nullopt;
        // Eight bytes come whole or not at all; a signal before any came asks again.
    }
}

std::uint64_t from_device() {
    const int fd = ::open(kRandomDevice, O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw Stop::for_io_error(io_error(errno, "cannot open", kRandomDevice));
    unsigned char bytes[sizeof(std::uint64_t)];
    std::size_t filled = 0;
    while (filled < sizeof bytes) {
        const ssize_t got = ::read(fd, bytes + filled, sizeof bytes - filled);
        if (got > 0) {
            filled += static_cast<std::size_t>(got);
        } else if (got == 0 || errno != EINTR) {
            const int code = got == 0 ? EIO : errno;
            ::close(fd);
            throw Stop::for_io_error(io_error(code, "cannot read", kRandomDevice));
        }
    }
    ::close(fd);
    return from_bytes(bytes);
}

}  // namespace

std::uint64_t system_seed() {
    if (const std::optional<std::uint64_t> seed = from_getrandom()) return *seed;
    return from_device();
}

}  // namespace console
