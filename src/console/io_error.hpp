#pragma once
// Input/output failures are codes, never exceptions. A failure becomes the pending error code;
// while one is pending every further file operation does nothing. Unless the caller has turned
// the checks off to take the code itself (IoChecksOff), a failure ends the run at once with the
// stop report, and every way out of the program goes through the functions below.
#include <string_view>

namespace console {

inline constexpr int SHORT_WRITE = 101;  // a write stored fewer bytes than asked

// Records a failure: `what` says what failed ("cannot create"), `name` the file, `reason` why.
void io_failure(int code, std::string_view what, std::string_view name, std::string_view reason);
bool io_error_pending();
int take_io_error();  // the pending code (0 if none), which it clears

// While one of these lives, a failure stays pending for the caller to take.
class IoChecksOff {
public:
    IoChecksOff();
    ~IoChecksOff();
    IoChecksOff(const IoChecksOff&) = delete;
    IoChecksOff& operator=(const IoChecksOff&) = delete;
};

// The ways out. Each hands the test file to the operating system and restores the terminal
// (mode, visible cursor, default colour) before anything else.
[[noreturn]] void leave(int status);                            // normal end, or a signal's 128 + n
[[noreturn]] void stop_for_io_error(int code, std::string_view message);  // the stop report
[[noreturn]] void stop_for_input_end();                         // input ended before the test did

}  // namespace console
