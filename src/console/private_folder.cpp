#include "console/private_folder.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "console/messages.hpp"
#include "text/safe_text.hpp"

namespace console {
namespace {

PrivateFolder::Failure failure(std::string_view action, std::string_view where, int code) {
    return {file_message(action, where, std::strerror(code)), code};
}

}  // namespace

PrivateFolder::~PrivateFolder() {
    leave();
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::optional<PrivateFolder::Failure> PrivateFolder::make() {
    const char* temporary = std::getenv("TMPDIR");
    std::string parent = temporary != nullptr && *temporary == '/' ? temporary : "/tmp";
    while (parent.size() > 1 && parent.ends_with('/')) parent.pop_back();
    std::string pattern = parent + (parent == "/" ? "" : "/") + "zuftest-explain-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) return failure("cannot make a folder in", parent, errno);
    path_ = name.data();
    return std::nullopt;
}

std::string PrivateFolder::path_of(std::string_view name) const { return path_ + '/' + std::string(name); }

std::optional<PrivateFolder::Failure> PrivateFolder::enter(std::string_view name) {
    const std::string path = path_of(name);
    if (::mkdir(path.c_str(), 0700) != 0) return failure("cannot make", path, errno);
    before_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (before_ < 0) return failure("cannot open", ".", errno);
    if (::chdir(path.c_str()) != 0) return failure("cannot enter", path, errno);
    return std::nullopt;
}

void PrivateFolder::leave() {
    if (before_ < 0) return;
    // The folder left may be gone; the process's current folder matters no more then.
    [[maybe_unused]] const int ignored = ::fchdir(before_);
    ::close(before_);
    before_ = -1;
}

}  // namespace console
