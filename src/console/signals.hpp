#pragma once
// Signals, as the rest of the program sees them. Their handlers only note what arrived and
// write a byte to a pipe that ends any wait; the program acts on them where it waits, and
// where a read or write it was blocked in returns early.
//
// - SIGINT, SIGTERM, SIGHUP, SIGQUIT end the run (leave_if_signalled throws the Stop);
// - SIGWINCH, and SIGCONT (handled with the terminal's mode), end a wait, so the screen can
//   follow the new size or be drawn again.
#include <cstdint>

namespace console::signals {

// Installs `handler` for `sig`, without SA_RESTART: a blocked call returns, so the signal is seen.
void handle(int sig, void (*handler)(int));
// From within a handler: the signal's own action now (stop, or end the process), as if no
// handler had been installed.
void take_default_action(int sig);

// Installs the handlers above, once per process; ignores SIGPIPE and SIGXFSZ, so a failed
// write is reported by the write itself.
void install();

// Throws the Stop for a termination signal that arrived since the last look.
void leave_if_signalled();

// For the continue handler (terminal.cpp): the program was continued after a stop.
void note_continue() noexcept;

// Whether the window changed size / the program was continued since the last look.
bool take_resize();
bool take_continue();

enum class Waited : std::uint8_t { ready, timeout, signal };
// Waits until `fd` is ready for `events` (poll's POLLIN or POLLOUT), `timeout_ms` passed (-1:
// no limit) or a signal arrived since the last such wait, however close to the call it came.
// After Waited::signal, look with the functions above; a flag stays set until it is taken.
Waited wait_for(int fd, short events, int timeout_ms);

}  // namespace console::signals
