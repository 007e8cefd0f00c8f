#include "console/ways_out.hpp"

#include <dlfcn.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "console/messages.hpp"

namespace console {
namespace {

// The code locations of the stop report: the calls that led to the failure, as offsets into the
// program's own image (so `addr2line -e zuftest` can name them), innermost first.
std::string stop_report(const Stop& stop) {
    Dl_info self{};
    ::dladdr(reinterpret_cast<void*>(&stop_report), &self);
    std::string lines;
    std::string first;
    for (std::size_t i = 1; i < stop.depth; ++i) {
        Dl_info info{};
        if (::dladdr(stop.frames[i], &info) == 0 || info.dli_fbase != self.dli_fbase) continue;
        const auto offset =
            reinterpret_cast<std::uintptr_t>(stop.frames[i]) - reinterpret_cast<std::uintptr_t>(info.dli_fbase);
        std::array<char, 16> hex{};
        std::snprintf(hex.data(), hex.size(), "%08X", static_cast<unsigned>(offset & 0xFFFFFFFFu));
        if (first.empty()) first = hex.data();
        lines += "  0x";
        lines += hex.data();
        lines += '\n';
    }
    if (first.empty()) first = "00000000";
    return "Runtime error " + std::to_string(stop.error.code) + " at 0x" + first + '\n' + lines + '\n';
}

bool about_standard_output(const IoError& error) { return error.target == Target::standard_output; }

// The status a stop gives, and the reports it owes.
class Ending {
public:
    Ending(Console& console, Waiting waiting) : console_(console), waiting_(waiting) {}

    void note(std::string_view lines) { later_ += lines; }

    void take(const Stop& stop) {
        switch (stop.reason) {
            case Stop::Reason::io_error: report_io_error(stop); break;
            case Stop::Reason::input_ended:
                later_ += message(kInputEnded) + '\n';
                first_status(EXIT_FAILURE);
                break;
            case Stop::Reason::signal:
                first_status(128 + stop.signal);
                waiting_ = Waiting::never;  // a way out taken on a signal never blocks
                break;
        }
    }

    void hand_over() {
        console_.hand_overs().at_the_end(waiting_, [this](const IoError& error) {
            Stop stop = Stop::for_io_error(error);
            stop.depth = 0;  // found on the way out: no call of the dialogue led there
            report_io_error(stop);
        });
    }

    int finish(int normal_status) {
        Screen& screen = console_.screen();
        screen.restore();
        screen.hand_over(Waiting::never);
        // Still in the program's mode, so that a late answer is neither echoed nor left for the
        // shell.
        console_.keyboard().take_late_answers();
        console_.terminal().restore_mode();
        if (!report_.empty()) {
            screen.write(report_);
            screen.hand_over(waiting_);
        }
        console_.terminal().write_error(later_, waiting_);
        return status_.value_or(normal_status);
    }

private:
    void first_status(int status) {
        if (!status_) status_ = status;
    }

    void report_io_error(const Stop& stop) {
        if (!about_standard_output(stop.error)) report_ += stop_report(stop);
        later_ += io_error_message(stop.error) + '\n';
        first_status(stop.error.code);
    }

    Console& console_;
    Waiting waiting_;
    std::optional<int> status_;
    std::string report_;  // the stop report, for standard output
    std::string later_;   // the lines for standard error
};

// Hands everything over (waiting as long as it takes, unless a signal ended the run), then
// restores and reports. A signal while a slow reader is waited for ends the waiting.
int end(Console& console, const Stop* stop, std::string_view notes, int normal_status) {
    Ending ending(console, Waiting::allowed);
    ending.note(notes);
    if (stop != nullptr) ending.take(*stop);
    try {
        ending.hand_over();
    } catch (const Stop& later) {
        ending.take(later);
        ending.hand_over();
    }
    return ending.finish(normal_status);
}

}  // namespace

int end_normally(Console& console, std::string_view notes, int status) { return end(console, nullptr, notes, status); }

int end_for(Console& console, const Stop& stop) { return end(console, &stop, {}, 0); }

int end_before_start(Console& console, std::string_view line) {
    console.terminal().restore_mode();
    console.terminal().write_error(std::string(line) + '\n', Waiting::allowed);
    return kUsageErrorStatus;
}

}  // namespace console
