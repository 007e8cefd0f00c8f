/*
 * Wraps an anonymous in-memory file whose contents can be replaced and read back through one
 * descriptor, closed on destruction. Transfers use explicit offsets, so they leave the
 * descriptor's own position alone.
 */
#include "harness/memory_file.hpp"

#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstddef>

#include "harness/check.hpp"

namespace fuzz {

MemoryFile::MemoryFile(const char* name) : fd_(::memfd_create(name, MFD_CLOEXEC)) {
    require(fd_ >= 0, "memfd_create failed");
}

MemoryFile::~MemoryFile() { ::close(fd_); }

void MemoryFile::reset(std::string_view bytes) {
    require(::ftruncate(fd_, 0) == 0, "cannot empty a memory file");
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        require(n > 0, "cannot fill a memory file");
        done += static_cast<std::size_t>(n);
    }
    // pwrite does not move the position, so it is set here; otherwise a plain read on this
    // descriptor would begin where the last one stopped.
    require(::lseek(fd_, 0, SEEK_SET) == 0, "cannot rewind a memory file");
}

std::string MemoryFile::contents() const {
    std::string bytes;
    std::array<char, 4096> block{};
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd_, block.data(), block.size(), at);
        require(n >= 0, "cannot read a memory file");
        if (n == 0) return bytes;
        bytes.append(block.data(), static_cast<std::size_t>(n));
        at += n;
    }
}

}  // namespace fuzz
