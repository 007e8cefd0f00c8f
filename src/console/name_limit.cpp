#include "console/name_limit.hpp"

#include <unistd.h>

#include <climits>
#include <string>

namespace console {
namespace {

std::string folder_of(std::string_view file_name) {
    const std::size_t slash = file_name.rfind('/');
    if (slash == std::string_view::npos) return ".";
    if (slash == 0) return "/";
    return std::string(file_name.substr(0, slash));
}

}  // namespace

std::size_t last_part_size(std::string_view file_name) {
    const std::size_t slash = file_name.rfind('/');
    return slash == std::string_view::npos ? file_name.size() : file_name.size() - slash - 1;
}

std::size_t name_limit_beside(std::string_view file_name) {
    const long limit = ::pathconf(folder_of(file_name).c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

}  // namespace console
