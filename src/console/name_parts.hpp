#pragma once
// A file's name in its two parts: the folder it names ("." when it names none, "/" for the
// root) and its last part, after the last '/'.
#include <cstddef>
#include <string_view>

namespace console {

struct NameParts {
    std::string_view folder;
    std::string_view last;
};

inline NameParts name_parts(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) return {".", name};
    return {slash == 0 ? std::string_view("/") : name.substr(0, slash), name.substr(slash + 1)};
}

}  // namespace console
