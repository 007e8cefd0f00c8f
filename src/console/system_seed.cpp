#include "console/system_seed.hpp"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "console/descriptor.hpp"
#include "console/owned_descriptor.hpp"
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
    const OwnedDescriptor fd(::open(kRandomDevice, O_RDONLY | O_CLOEXEC));
    if (!fd.open()) throw Stop::for_io_error(io_error(errno, "cannot open", kRandomDevice));
    char read[sizeof(std::uint64_t)];
    const ReadOutcome got = read_up_to(fd.get(), read, sizeof read);
    if (got.error != 0 || got.size < sizeof read)
        throw Stop::for_io_error(io_error(got.error != 0 ? got.error : EIO, "cannot read", kRandomDevice));
    unsigned char bytes[sizeof(std::uint64_t)];
    std::memcpy(bytes, read, sizeof bytes);
    return from_bytes(bytes);
}

}  // namespace

std::uint64_t system_seed() {
    if (const std::optional<std::uint64_t> seed = from_getrandom()) return *seed;
    return from_device();
}

}  // namespace console
