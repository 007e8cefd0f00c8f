/*
 * Moves a file aside with rename(), reading errno only on failure.
 */
#include "console/backup.hpp"

#include <cerrno>
#include <cstdio>

namespace console {

int keep_as_backup(const std::string& name) { return std::rename(name.c_str(), (name + '~').c_str()) == 0 ? 0 : errno; }

}  // namespace console
