#include "console/file_kind.hpp"

#include <sys/stat.h>

#include <string>

namespace console {

FileKind file_kind(std::string_view name) {
    if (name.find('\0') != std::string_view::npos) return FileKind::none;
    const std::string path(name);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return ::lstat(path.c_str(), &info) == 0 ? FileKind::other : FileKind::none;
    if (S_ISREG(info.st_mode)) return FileKind::regular;
    return S_ISDIR(info.st_mode) ? FileKind::folder : FileKind::other;
}

}  // namespace console
