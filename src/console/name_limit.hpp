#pragma once
// How long the file system lets one name be: the last part of a file's name, after its last
// '/', may hold at most so many bytes in its folder (ENAMETOOLONG otherwise).
#include <cstddef>
#include <string_view>

namespace console {

// The bytes of the last part of `file_name` ("a/b.txt" has 5, "b.txt" too).
std::size_t last_part_size(std::string_view file_name);

// The most bytes the last part of a name may hold in the folder of `file_name` ("." when it
// names none): what the file system says of that folder, NAME_MAX when it cannot say (the
// folder is missing, say).
std::size_t name_limit_beside(std::string_view file_name);

}  // namespace console
