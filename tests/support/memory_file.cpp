/*
 * Keeps a run's bytes in a memfd: reset empties, fills and rewinds it, and contents reads it back
 * from offset 0. Reads and writes here name their own offsets, so lseek alone moves the position
 * shared with other users of the descriptor.
 */
#include "support/memory_file.hpp"

#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstddef>

#include "support/system_error.hpp"

namespace support {

MemoryFile::MemoryFile(const char* name) : fd_(::memfd_create(name, MFD_CLOEXEC)) {
    if (fd_ < 0) throw_errno("memfd_create failed");
}

MemoryFile::~MemoryFile() { ::close(fd_); }

void MemoryFile::reset(std::string_view bytes) {
    if (::ftruncate(fd_, 0) != 0) throw_errno("cannot empty a memory file");
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take fewer bytes than asked, so the next one goes on at done.
        const ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n <= 0) throw_errno("cannot fill a memory file");
        done += static_cast<std::size_t>(n);
    }
    if (::lseek(fd_, 0, SEEK_SET) != 0) throw_errno("cannot rewind a memory file");
}

std::string MemoryFile::contents() const {
    std::string bytes;
    std::array<char, 4096> block{};
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd_, block.data(), block.size(), at);
        if (n < 0) throw_errno("cannot read a memory file");
        if (n == 0) return bytes;
        bytes.append(block.data(), static_cast<std::size_t>(n));
        at += n;
    }
}

}  // namespace support
