#pragma once
// Whether two names reach one file: the same device and inode where both files exist; where
// neither does, the same last part in the same folder (so "./t.txt" is "t.txt" too). A name
// that reaches a file is never the same as one that reaches none.
#include <string_view>

namespace console {

bool same_file(std::string_view a, std::string_view b);

}  // namespace console
