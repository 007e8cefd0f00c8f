#include "control/output_names.hpp"

#include "console/name_parts.hpp"

namespace control {
namespace {

// A name split where its extension's full stop stands: the name itself and nothing when it
// has no extension.
struct Split {
    std::string_view base;
    std::string_view extension;  // with its full stop: ".txt"
};

Split split_extension(std::string_view name) {
    const std::string_view last = console::name_parts(name).last;
    const std::size_t stop = last.rfind('.');
    if (stop == std::string_view::npos || stop == 0 || stop + 1 == last.size()) return {name, {}};
    const std::size_t at = name.size() - last.size() + stop;
    return {name.substr(0, at), name.substr(at)};
}

// `extension` with its full stop, or none.
std::string joined(std::string_view base, std::string_view tag, std::string_view extension) {
    std::string name(base);
    if (!tag.empty()) {
        name += '-';
        name += tag;
    }
    name += extension;
    return name;
}

// The same with a new extension, given without its full stop.
std::string joined_new(std::string_view base, std::string_view tag, std::string_view extension) {
    std::string name = joined(base, tag, {});
    name += '.';
    name += extension;
    return name;
}

}  // namespace

std::string name_beside(std::string_view test_file_name, std::string_view tag) {
    const Split split = split_extension(test_file_name);
    return joined(split.base, tag, split.extension);
}

std::string name_beside(std::string_view test_file_name, std::string_view tag, std::string_view extension) {
    return joined_new(split_extension(test_file_name).base, tag, extension);
}

std::string name_with_extension(std::string_view file_name, std::string_view extension) {
    return name_beside(file_name, {}, extension);
}

}  // namespace control
