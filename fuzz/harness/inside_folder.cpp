/*
 * Remembers the starting directory as an open descriptor, not a path, so going back works even if
 * it was renamed; it must be opened before the chdir.
 */
#include "harness/inside_folder.hpp"

#include <fcntl.h>
#include <unistd.h>

#include "harness/check.hpp"

namespace fuzz {

InsideFolder::InsideFolder(const std::string& path) : previous_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    require(previous_ >= 0, "cannot open the current directory");
    require(::chdir(path.c_str()) == 0, "cannot enter the scratch folder");
}

InsideFolder::~InsideFolder() {
    if (::fchdir(previous_) != 0) fail("cannot go back to the directory the fuzzer started in");
    ::close(previous_);
}

}  // namespace fuzz
