#include "console/replace_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "console/backup.hpp"
#include "console/descriptor.hpp"
#include "console/name_parts.hpp"
#include "console/owned_descriptor.hpp"
#include "console/stop.hpp"

namespace console {
namespace {

[[noreturn]] void fail(int code, std::string_view action, std::string_view name) {
    throw Stop::for_io_error(io_error(code, action, name));
}

// Whether a regular file stands under the name, to be kept as NAME~; anything else there that
// the new file may not replace is the automatic stop.
bool regular_file_stands(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // A link to no file is neither written through nor replaced.
        if (::lstat(path.c_str(), &info) == 0) fail(EEXIST, "cannot create", path);
        return false;
    }
    if (S_ISDIR(info.st_mode)) fail(EISDIR, "cannot create", path);
    if (!S_ISREG(info.st_mode)) fail(EEXIST, "cannot create", path);
    return true;
}

// A new file in the folder of `name`, under a name no file had; removed when this goes, unless
// it was put in place.
class NewFile {
public:
    explicit NewFile(std::string_view name) : name_(name) {
        static unsigned made = 0;
        const std::string start =
            std::string(name_parts(name).folder) + "/.zuftest-" + std::to_string(::getpid()) + '-';
        for (int tries = 0; tries < 100 && !fd_.open(); ++tries) {
            path_ = start + std::to_string(++made) + ".tmp";
            // O_EXCL: never a file that is there, whatever it is (the answers file, a link).
            const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
            if (fd < 0 && errno != EEXIST) fail(errno, "cannot create", name);
            fd_ = OwnedDescriptor(fd);
        }
        if (!fd_.open()) fail(EEXIST, "cannot create", name);
    }
    ~NewFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    void write(std::string_view bytes) {
        if (const std::optional<IoError> error = failure_of(write_all(fd_.get(), bytes), "cannot write", name_))
            throw Stop::for_io_error(*error);
        if (const int code = fd_.close(); code != 0) fail(code, "cannot close", name_);
    }

    // Renames the file to `path`, which it replaces.
    void put_in_place(const std::string& path) {
        if (::rename(path_.c_str(), path.c_str()) != 0) fail(errno, "cannot create", name_);
        path_.clear();
    }

private:
    std::string_view name_;
    std::string path_;
    OwnedDescriptor fd_;
};

}  // namespace

void replace_file(std::string_view name, std::string_view bytes) {
    // A NUL would end the name the system sees early: that names another file, or none.
    if (name.find('\0') != std::string_view::npos) fail(EINVAL, "cannot create", name);
    const std::string path(name);
    const bool keep_old = regular_file_stands(path);
    NewFile file(name);
    file.write(bytes);
    if (keep_old)
        if (const int code = keep_as_backup(path); code != 0) fail(code, "cannot back up", path);
    file.put_in_place(path);
}

}  // namespace console
