/*
 * Builds the Stop for a failed file or output, keeping the call stack of that moment in it.
 */
#include "console/stop.hpp"

#include <execinfo.h>

namespace console {

Stop Stop::for_io_error(const IoError& error) {
    Stop stop{Reason::io_error};
    stop.error = error;
    const int depth = ::backtrace(stop.frames.data(), static_cast<int>(stop.frames.size()));
    stop.depth = depth > 0 ? static_cast<std::size_t>(depth) : 0;
    return stop;
}

}  // namespace console
