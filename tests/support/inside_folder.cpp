/*
 * Enters a folder while holding an open descriptor of the old directory, so that the destructor
 * can return with fchdir even if that directory has been renamed meanwhile.
 */
#include "support/inside_folder.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "support/system_error.hpp"

namespace support {

InsideFolder::InsideFolder(const std::string& path) : previous_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (previous_ < 0) throw_errno("cannot open the current directory");
    if (::chdir(path.c_str()) != 0) {
        // close may overwrite errno, so the code of the failed chdir is kept across it.
        const int code = errno;
        ::close(previous_);
        errno = code;
        throw_errno("cannot enter " + path);
    }
}

InsideFolder::~InsideFolder() {
    if (::fchdir(previous_) != 0) {
        std::perror("cannot go back to the directory the process started in");
        std::abort();  // nothing after this could trust the current directory
    }
    ::close(previous_);
}

}  // namespace support
