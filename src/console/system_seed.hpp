#pragma once
// A seed for the shuffles when none was given: 64 bits from the system's random source
// (getrandom, or /dev/urandom where that call is missing). When neither gives them, the run
// stops as on any other failed read.
#include <cstdint>

namespace console {

std::uint64_t system_seed();

}  // namespace console
