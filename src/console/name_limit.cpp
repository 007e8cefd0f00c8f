/*
 * Splits a name to measure its last part or ask pathconf for its folder's limit.
 */
#include "console/name_limit.hpp"

#include <unistd.h>

#include <climits>
#include <string>

#include "console/name_parts.hpp"

namespace console {

std::size_t last_part_size(std::string_view file_name) { return name_parts(file_name).last.size(); }

std::size_t name_limit_beside(std::string_view file_name) {
    const long limit = ::pathconf(std::string(name_parts(file_name).folder).c_str(), _PC_NAME_MAX);
    // pathconf gives -1 both on failure and for no limit.
    return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

}  // namespace console
