#include "console/small_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include "console/descriptor.hpp"
#include "console/owned_descriptor.hpp"

namespace console {

std::optional<std::string> read_small_file(std::string_view name, std::size_t max_bytes) {
    const std::string path(name);
    // Not blocking: a FIFO of that name must not hold the program up.
    const OwnedDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat st {};
    if (!fd.open() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    std::string bytes(max_bytes, '\0');
    const ReadOutcome got = read_up_to(fd.get(), bytes.data(), max_bytes);
    if (got.error != 0) return std::nullopt;
    bytes.resize(got.size);
    return bytes;
}

}  // namespace console
