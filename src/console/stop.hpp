#pragma once
// How a run ends before its time. Every way out but the normal end begins as a Stop, thrown
// where the program found the reason and caught where the run began, which then hands over
// what is buffered, restores the terminal and reports (ways_out.hpp).
#include <array>
#include <cstddef>

#include "console/io_error.hpp"

namespace console {

struct Stop {
    enum class Reason {
        io_error,     // the automatic stop: a file or the output failed
        input_ended,  // the input ended where an answer was needed
        signal,       // a termination signal, or Ctrl+C read as a key
    };

    Reason reason = Reason::io_error;
    IoError error{};  // with io_error
    int signal = 0;   // with signal
    // With io_error: the calls that led there, innermost first, for the stop report.
    std::array<void*, 32> frames{};
    std::size_t depth = 0;

    static Stop for_io_error(const IoError& error);  // notes where it was called from
    static Stop for_input_end() { return Stop{Reason::input_ended}; }
    static Stop for_signal(int number) {
        Stop stop{Reason::signal};
        stop.signal = number;
        return stop;
    }
};

}  // namespace console
