#include "control/output_names.hpp"

namespace control {
namespace {

// Where the extension's full stop stands in `name`, or the name's size when it has none.
std::size_t extension_stop(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    const std::size_t own = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t stop = name.rfind('.');
    if (stop == std::string_view::npos || stop <= own || stop + 1 == name.size()) return name.size();
    return stop;
}

}  // namespace

std::string name_beside(std::string_view test_file_name, std::string_view tag) {
    const std::size_t stop = extension_stop(test_file_name);
    std::string name(test_file_name.substr(0, stop));
    name += '-';
    name += tag;
    name += test_file_name.substr(stop);
    return name;
}

std::string name_with_extension(std::string_view file_name, std::string_view extension) {
    std::string name(file_name.substr(0, extension_stop(file_name)));
    name += '.';
    name += extension;
    return name;
}

}  // namespace control
