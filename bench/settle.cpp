#include "settle.hpp"

#include <stdexcept>

#include "support/process.hpp"

namespace bench {
namespace {

bool same(const ProcIo& a, const ProcIo& b) { return a.rchar == b.rchar && a.wchar == b.wchar && a.syscw == b.syscw; }

}  // namespace

Before before_keys(const PtyChild& child) { return {proc_io(child.pid()), child.received()}; }

void settle(PtyChild& child, const Before& before, std::size_t sent, int timeout_ms) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        child.pump(1);
        if (child.output_ended()) throw std::runtime_error("the program on the terminal has ended");
        const ProcIo io = proc_io(child.pid());
        const bool taken = io.rchar >= before.io.rchar + sent;
        // Counted again after the look at its call: nothing may have moved in between.
        if (taken && waiting_for_input(child.pid()) && same(io, proc_io(child.pid()))) {
            // The terminal may expand what was written (LF to CR LF), never shrink it.
            child.pump(0);
            if (child.received() - before.received >= io.wchar - before.io.wchar) return;
        }
        if (support::remaining_ms(deadline) == 0)
            throw std::runtime_error("the program on the terminal did not settle");
    }
}

}  // namespace bench
