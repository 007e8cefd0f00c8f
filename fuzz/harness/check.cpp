#include "harness/check.hpp"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

void fail(std::string_view what) {
    std::fprintf(stderr, "\nfuzz invariant broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace fuzz
