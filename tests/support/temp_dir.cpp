/*
 * Makes a uniquely named directory, reads and writes files beneath it, and deletes the whole tree
 * at destruction. The constructor sets path_ once and every other method works from it, mostly
 * through file(). Failing to create, write, open for reading or clear throws, while the destructor
 * collects its errors in codes and drops them, since an exception leaving a destructor would end
 * the process.
 */
#include "support/temp_dir.hpp"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "support/system_error.hpp"

namespace support {

namespace {

std::string parent_folder(TempDir::Place place) {
    // Creating entries needs both write and search permission on the folder; without them the
    // choice falls through to TMPDIR, then to /tmp.
    if (place == TempDir::Place::memory && ::access("/dev/shm", W_OK | X_OK) == 0) return "/dev/shm";
    if (place == TempDir::Place::memory)
        if (const char* tmp = ::getenv("TMPDIR"); tmp != nullptr && *tmp != '\0') return tmp;
    return "/tmp";
}

}  // namespace

TempDir::TempDir(Place place) {
    std::string pattern = parent_folder(place) + "/zuftest-XXXXXX";
    // mkdtemp overwrites the six X's in place, so it gets the string's own buffer and path_ is set
    // only afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) throw_errno("mkdtemp");
    path_ = pattern;
}

TempDir::~TempDir() {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A test may have taken permissions away; give them back so everything can be removed.
    for (auto it = fs::recursive_directory_iterator(path_, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code ignored;
        // is_directory follows symbolic links, so the second test keeps a link's target outside
        // the tree from being changed.
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(path_, ec);
}

std::string TempDir::file(std::string_view name) const { return path_ + "/" + std::string(name); }

void TempDir::write(std::string_view name, std::string_view content) const {
    std::ofstream f(file(name), std::ios::binary | std::ios::trunc);
    if (!f) throw_errno("cannot write " + file(name));
    f.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!f) throw_errno("cannot write " + file(name));
}

std::string TempDir::read(std::string_view name) const {
    std::ifstream f(file(name), std::ios::binary);
    if (!f) throw_errno("cannot read " + file(name));
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void TempDir::clear_except(std::string_view keep) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(path_, ec)) {
        if (entry.path().filename().native() == keep) continue;
        fs::remove_all(entry.path(), ec);
        if (ec) throw std::runtime_error("cannot remove " + entry.path().native() + ": " + ec.message());
    }
    // A failed open gives an end iterator, which skips the loop and leaves the error in ec.
    if (ec) throw std::runtime_error("cannot list " + path_ + ": " + ec.message());
}

bool TempDir::exists(std::string_view name) const {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link exists too.
    return std::filesystem::exists(std::filesystem::symlink_status(file(name), ec));
}

}  // namespace support
