#pragma once
// Failures of system calls in test helpers: thrown, so the test that met them fails with the
// call's name and the system's reason.
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace support {

[[noreturn]] inline void throw_errno(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

}  // namespace support
