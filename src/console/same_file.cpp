/*
 * Compares two names by what stat finds behind them, and by folder and last part only when it
 * finds nothing for either.
 */
#include "console/same_file.hpp"

#include <sys/stat.h>

#include <optional>
#include <string>

#include "console/name_parts.hpp"

namespace console {
namespace {

struct Identity {
    dev_t device;
    ino_t inode;
    friend bool operator==(const Identity&, const Identity&) = default;
};

std::optional<Identity> identity_of(std::string_view name) {
    struct stat status {};
    if (::stat(std::string(name).c_str(), &status) != 0) return std::nullopt;
    return Identity{status.st_dev, status.st_ino};
}

bool same_place(std::string_view a, std::string_view b) {
    const NameParts pa = name_parts(a);
    const NameParts pb = name_parts(b);
    if (pa.last != pb.last) return false;
    const std::optional<Identity> fa = identity_of(pa.folder);
    const std::optional<Identity> fb = identity_of(pb.folder);
    if (fa && fb) return *fa == *fb;
    // Without the identity of both folders only their spelling is left to compare.
    return pa.folder == pb.folder;
}

}  // namespace

bool same_file(std::string_view a, std::string_view b) {
    const std::optional<Identity> ia = identity_of(a);
    const std::optional<Identity> ib = identity_of(b);
    // Hard links and symbolic links to one file count as the same, since stat follows links and
    // the spelling is not looked at.
    if (ia && ib) return *ia == *ib;
    if (ia || ib) return false;
    return same_place(a, b);
}

}  // namespace console
