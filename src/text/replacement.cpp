#include "text/replacement.hpp"

namespace text {

void append_replacement(std::string& out) { out += "\xEF\xBF\xBD"; }

}  // namespace text
