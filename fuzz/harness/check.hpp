#pragma once
// The invariants of the fuzz targets. One that does not hold is named on standard error and the
// process aborts, so the fuzzer keeps the input that broke it.
#include <string_view>

namespace fuzz {

[[noreturn]] void fail(std::string_view what);

inline void require(bool holds, std::string_view what) {
    if (!holds) fail(what);
}

}  // namespace fuzz
