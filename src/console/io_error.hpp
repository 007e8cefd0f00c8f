#pragma once
// Input/output failures as codes: what was tried, on which file, and the system's reason. The
// code is the program's exit status when the failure stops the run.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/text.hpp"

namespace console {

inline constexpr int kShortWrite = 101;  // a write stored fewer bytes than asked

// What the failing write was for: a file, or the screen's output, whose failure the stop
// report cannot go to. A file may be named "standard output" too.
enum class Target : std::uint8_t { file, standard_output };

// The name errors give the screen's output.
inline constexpr std::string_view kStandardOutputName = "standard output";

struct IoError {
    int code = 0;               // the system's error number, or kShortWrite
    std::string_view action;    // "cannot create", "cannot write to"
    text::Text name;            // the file, or "standard output"
    int cause = 0;              // the system's error number behind a short write
    std::size_t unwritten = 0;  // bytes a way out taken on a signal could not hand over
    Target target = Target::file;
};

// The error of a call that failed with the system's error number `code`.
inline IoError io_error(int code, std::string_view action, std::string_view name) {
    return IoError{code, action, text::Text(name), code};
}

}  // namespace console
