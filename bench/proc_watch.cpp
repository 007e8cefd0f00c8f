/*
 * Turns a process's /proc files into counters and a yes or no. proc_io takes its three counters
 * from one reading of the file; waiting_for_input parses the call the process sleeps in. Each call
 * opens its file afresh, so two results come from different moments.
 */
#include "proc_watch.hpp"

#include <sys/syscall.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "support/system_error.hpp"

namespace bench {
namespace {

std::string proc_file(pid_t pid, const char* name) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + name);
    if (!in) support::throw_errno(std::string("cannot read /proc/<pid>/") + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// For "rchar: 4096" the name's 5 characters and the 2 of ": " are skipped, and stoull stops at the
// line's end. A name that is not found counts as 0.
std::uint64_t field(const std::string& io, const std::string& name) {
    const std::size_t at = io.find(name + ": ");
    if (at == std::string::npos) return 0;
    return std::stoull(io.substr(at + name.size() + 2));
}

// The calls a program waits for a key in, as numbered on this machine.
constexpr std::array kWaitingCalls{
#ifdef SYS_poll
    static_cast<long>(SYS_poll),
#endif
#ifdef SYS_select
    static_cast<long>(SYS_select),
#endif
#ifdef SYS_epoll_wait
    static_cast<long>(SYS_epoll_wait),
#endif
    static_cast<long>(SYS_ppoll),      static_cast<long>(SYS_pselect6), static_cast<long>(SYS_epoll_pwait),
};

}  // namespace

ProcIo proc_io(pid_t pid) {
    const std::string io = proc_file(pid, "io");
    return {field(io, "rchar"), field(io, "wchar"), field(io, "syscw")};
}

bool waiting_for_input(pid_t pid) {
    // "<call> <first argument> ..." while it sleeps in a call, "running" while it runs.
    std::istringstream call(proc_file(pid, "syscall"));
    long number = -1;
    std::string first_argument;
    // The word "running" does not parse as a number, so a process that is not asleep gives false
    // here.
    if (!(call >> number >> first_argument)) return false;
    if (number == SYS_read) return first_argument == "0x0";
    for (const long waiting : kWaitingCalls)
        if (number == waiting) return true;
    return false;
}

}  // namespace bench
