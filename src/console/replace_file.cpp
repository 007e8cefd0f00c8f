#include "console/replace_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "console/backup.hpp"
#include "console/stop.hpp"

namespace console {
namespace {

[[noreturn]] void fail(int code, std::string_view action, std::string_view name) {
    throw Stop::for_io_error(io_error(code, action, name));
}

// What stands in the way of a new file of that name: nothing, once a regular file is kept as
// NAME~; else the error that makes the write fail.
void keep_what_stands(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return;  // nothing there (or a link to nothing: see below)
    if (S_ISDIR(info.st_mode)) fail(EISDIR, "cannot create", path);
    if (!S_ISREG(info.st_mode)) fail(EEXIST, "cannot create", path);
    if (const int code = keep_as_backup(path); code != 0) fail(code, "cannot back up", path);
}

}  // namespace

void replace_file(std::string_view name, std::string_view bytes) {
    // A NUL would end the name the system sees early: that names another file, or none.
    if (name.find('\0') != std::string_view::npos) fail(EINVAL, "cannot create", name);
    const std::string path(name);
    keep_what_stands(path);
    // O_EXCL: whatever is of that name now (a link to no file) is not written through.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) fail(errno, "cannot create", name);
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            const int code = written < 0 ? errno : kShortWrite;
            ::close(fd);
            fail(code, "cannot write", name);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::close(fd) != 0) fail(errno, "cannot close", name);
}

}  // namespace console
