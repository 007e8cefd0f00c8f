#include "console/io_error.hpp"

#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/screen.hpp"
#include "console/terminal.hpp"
#include "console/text_file.hpp"

namespace console {
namespace {

int pending_code = 0;
int checks_off = 0;
bool leaving = false;  // on the way out, failures of the last hand-over are not reported again

void write_fd(int fd, std::string_view s) {
    while (!s.empty()) {
        const ssize_t n = ::write(fd, s.data(), s.size());
        if (n <= 0) return;  // nothing more can be done about a report that cannot be written
        s.remove_prefix(static_cast<std::size_t>(n));
    }
}

void hand_over_and_restore() {
    leaving = true;
    flush_open_files();
    restore_screen();
    terminal::raw_off();
}

// The code locations of the report: the calls that led to the failure, as offsets into the
// program's own image (so `addr2line -e zuftest` can name them), innermost first.
std::string stop_report(int code) {
    std::array<void*, 32> frames{};
    const int depth = ::backtrace(frames.data(), static_cast<int>(frames.size()));
    Dl_info self{};
    ::dladdr(reinterpret_cast<void*>(&stop_report), &self);
    std::string lines;
    std::string first;
    for (int i = 1; i < depth; ++i) {
        Dl_info info{};
        if (::dladdr(frames[static_cast<std::size_t>(i)], &info) == 0 || info.dli_fbase != self.dli_fbase) continue;
        const auto offset = reinterpret_cast<std::uintptr_t>(frames[static_cast<std::size_t>(i)]) -
                            reinterpret_cast<std::uintptr_t>(info.dli_fbase);
        std::array<char, 16> hex{};
        std::snprintf(hex.data(), hex.size(), "%08X", static_cast<unsigned>(offset & 0xFFFFFFFFu));
        if (first.empty()) first = hex.data();
        lines += "  0x";
        lines += hex.data();
        lines += '\n';
    }
    if (first.empty()) first = "00000000";
    return "Runtime error " + std::to_string(code) + " at 0x" + first + '\n' + lines + '\n';
}

}  // namespace

void io_failure(int code, std::string_view what, std::string_view name, std::string_view reason) {
    if (pending_code != 0) return;
    pending_code = code;
    if (checks_off > 0 || leaving) return;
    std::string message(what);
    message += " '";
    message += name;
    message += "': ";
    message += reason;
    stop_for_io_error(code, message);
}

bool io_error_pending() { return pending_code != 0; }

int take_io_error() {
    const int code = pending_code;
    pending_code = 0;
    return code;
}

IoChecksOff::IoChecksOff() { ++checks_off; }
IoChecksOff::~IoChecksOff() { --checks_off; }

void leave(int status) {
    hand_over_and_restore();
    std::_Exit(status);
}

void stop_for_io_error(int code, std::string_view message) {
    hand_over_and_restore();
    write_fd(STDOUT_FILENO, stop_report(code));
    write_fd(STDERR_FILENO, "zuftest: " + std::string(message) + '\n');
    std::_Exit(code);
}

void stop_for_input_end() {
    hand_over_and_restore();
    write_fd(STDERR_FILENO, "zuftest: the input ended before the test was finished\n");
    std::_Exit(EXIT_FAILURE);
}

}  // namespace console
