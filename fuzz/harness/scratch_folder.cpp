/*
 * Makes a uniquely named folder, offers whole-file reads and writes inside it by name, and removes
 * it with everything in it on destruction. Failures go through require and end the process, except
 * in the destructor, which ignores them.
 */
#include "harness/scratch_folder.hpp"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <filesystem>
#include <system_error>

#include "harness/check.hpp"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

std::string parent_folder() {
    // Making a folder inside needs both write and search permission. Failing that, an unset or
    // empty TMPDIR falls back to /tmp.
    if (::access("/dev/shm", W_OK | X_OK) == 0) return "/dev/shm";
    const char* tmp = ::getenv("TMPDIR");
    return tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
}

}  // namespace

ScratchFolder::ScratchFolder() {
    std::string pattern = parent_folder() + "/zuftest-fuzz-XXXXXX";
    // mkdtemp replaces the X's in the buffer itself, so path_ can be taken from pattern only after
    // the call.
    require(::mkdtemp(pattern.data()) != nullptr, "cannot make the scratch folder");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::string ScratchFolder::file(std::string_view name) const { return path_ + "/" + std::string(name); }

void ScratchFolder::write(std::string_view name, std::string_view bytes) const {
    const int fd = ::open(file(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    require(fd >= 0, "cannot create a file in the scratch folder");
    // A write may take fewer bytes than asked, so the loop goes on from where the last one ended.
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        require(n > 0, "cannot write a file in the scratch folder");
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

std::string ScratchFolder::read(std::string_view name) const {
    const int fd = ::open(file(name).c_str(), O_RDONLY | O_CLOEXEC);
    require(fd >= 0, "cannot open a file in the scratch folder");
    std::string bytes;
    std::array<char, 8192> block{};
    for (;;) {
        const ssize_t n = ::read(fd, block.data(), block.size());
        require(n >= 0, "cannot read a file in the scratch folder");
        if (n == 0) break;
        bytes.append(block.data(), static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

bool ScratchFolder::exists(std::string_view name) const {
    struct stat status {};
    // lstat does not follow links, so a symbolic link whose target is gone still counts as
    // existing.
    return ::lstat(file(name).c_str(), &status) == 0;
}

void ScratchFolder::clear_except(std::string_view keep) const {
    std::error_code ec;
    // If the folder cannot be opened, the loop body is skipped and ec stays set for the check
    // after it. An empty keep matches no entry, so everything goes.
    for (const fs::directory_entry& entry : fs::directory_iterator(path_, ec)) {
        if (entry.path().filename().native() == keep) continue;
        fs::remove_all(entry.path(), ec);
        require(!ec, "cannot remove a file a run left in the scratch folder");
    }
    require(!ec, "cannot list the scratch folder");
}

}  // namespace fuzz
