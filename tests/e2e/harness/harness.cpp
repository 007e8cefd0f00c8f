// Runs the built program for end-to-end tests: through pipes, and on a pseudo-terminal whose
// output feeds a libvterm screen. Waits are bounded by a deadline and end as soon as the content
// looked for has arrived.
#include "harness/harness.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "support/crlf.hpp"
#include "support/process.hpp"
#include "support/system_error.hpp"
#include "support/vterm_screen.hpp"

namespace e2e {

using support::Clock;
using support::decode_status;
using support::ignore_sigpipe;
using support::remaining_ms;
using support::reset_child_signals;
using support::set_nonblocking;
using support::throw_errno;
using support::tie_child_to;

std::string binary() { return ZUFTEST_BINARY; }

// ---------------------------------------------------------------------------------------------

Finished run_piped(const TempDir& dir, std::string_view input, int timeout_ms) {
    return support::run_piped(binary(), dir, input, timeout_ms);
}

Finished run_command(const TempDir& dir, const std::vector<std::string>& command, std::string_view input,
                     int timeout_ms) {
    return support::run_command(command, dir, input, timeout_ms);
}

namespace {

SessionOptions with_args(int rows, int cols, const std::vector<std::string>& args) {
    SessionOptions options;
    options.rows = rows;
    options.cols = cols;
    // Without arguments the command stays empty, and the constructor then puts the built program
    // in. With arguments the program must be named here, as a command that is not empty is run as
    // it stands.
    if (!args.empty()) {
        options.command.push_back(binary());
        options.command.insert(options.command.end(), args.begin(), args.end());
    }
    return options;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Session

struct Session::Impl {
    support::ChildProcess child;  // leads a session of its own, on the terminal
    int master = -1;
    bool output_ended = false;  // EIO/EOF seen on the master
    int status = -1;
    std::unique_ptr<support::VtermScreen> screen;
    termios initial{};
    termios last{};
    int rows = 0, cols = 0;
    SessionOptions options;
    std::string output;  // everything the program wrote
    std::size_t queries_answered = 0;
    // Answers that come later (SessionOptions::answer_delay_ms), each with when it is due.
    std::vector<std::pair<Clock::time_point, std::string>> due;

    // An answer of the terminal: now, or when it is due.
    void reply(std::string_view bytes) {
        if (options.answer_delay_ms <= 0) {
            answer(bytes);
            return;
        }
        due.emplace_back(Clock::now() + std::chrono::milliseconds(options.answer_delay_ms), std::string(bytes));
    }

    // Writes the answers that are due; the milliseconds until the next one, or -1.
    int answer_due() {
        while (!due.empty() && due.front().first <= Clock::now()) {
            answer(due.front().second);
            due.erase(due.begin());
        }
        return due.empty() ? -1 : std::max(1, remaining_ms(due.front().first));
    }

    // Sends a reply to the program as terminal input. Unlike send() it does not read output while
    // it waits: it is called from within feed(), and pumping here would enter feed() again in the
    // middle of a chunk.
    void answer(std::string_view reply) {
        const char* s = reply.data();
        const size_t len = reply.size();
        if (master < 0 || output_ended) return;
        size_t done = 0;
        // A write may take only part of the reply, so the loop goes on from done. A full terminal
        // is tried again after a millisecond, and any other failure drops the rest of the reply.
        while (done < len) {
            ssize_t put = ::write(master, s + done, len - done);
            if (put > 0)
                done += static_cast<size_t>(put);
            else if (put < 0 && errno == EINTR)
                continue;
            else if (put < 0 && errno == EAGAIN)
                poll(nullptr, 0, 1);
            else
                break;
        }
    }

    // A failed read leaves the earlier value in place, which is why mode() still has an answer
    // after the program has gone.
    void remember_mode() {
        termios t{};
        if (master >= 0 && tcgetattr(master, &t) == 0) last = t;
    }

    // A terminal answers the background query before the device attributes asked after it.
    void answer_background_queries() {
        static constexpr std::string_view kQuery = "\x1b]11;?\x07";
        for (std::size_t at; (at = output.find(kQuery, queries_answered)) != std::string::npos;) {
            queries_answered = at + kQuery.size();
            if (options.background) reply("\x1b]11;" + *options.background + "\x1b\\");
        }
    }

    // The order matters: the query search needs the bytes in output already, and the screen comes
    // last because feeding it can trigger the device attributes reply through on_reply, which must
    // follow the background answer.
    void feed(const char* data, size_t len) {
        output.append(data, len);
        answer_background_queries();
        screen->feed(std::string_view(data, len));
    }

    // Reads what is available within wait_ms; false when nothing came (timeout or end of output).
    bool pump(int wait_ms) {
        if (const int next = answer_due(); next >= 0 && (wait_ms < 0 || next < wait_ms)) wait_ms = next;
        if (output_ended) return false;
        pollfd p{master, POLLIN, 0};
        int r = poll(&p, 1, wait_ms);
        answer_due();
        if (r < 0) {
            if (errno == EINTR) return true;
            throw_errno("poll");
        }
        if (r == 0) return false;
        bool got_any = false;
        char buf[8192];
        for (;;) {
            ssize_t got = ::read(master, buf, sizeof buf);
            if (got > 0) {
                feed(buf, static_cast<size_t>(got));
                got_any = true;
                remember_mode();
                continue;
            }
            if (got < 0 && errno == EINTR) continue;
            if (got < 0 && errno == EAGAIN) break;
            // EIO (every slave side closed: the program has ended) or EOF.
            output_ended = true;
            break;
        }
        return got_any;
    }

    // True once the program has ended, its status taken.
    bool reaped() {
        // A status is stored when try_reap delivers one; later calls find the child no longer
        // running and leave the stored status alone.
        if (const std::optional<int> wstatus = child.try_reap()) status = decode_status(*wstatus);
        return !child.running();
    }

    // Rows joined with '\n'; untrimmed, a prompt's trailing blank (" > ") can be waited for.
    std::string screen_text(bool trim = true) const {
        std::string s;
        for (int r = 0; r < rows; ++r) {
            if (r) s += '\n';
            s += screen->row_text(r, trim);
        }
        return s;
    }
};

Session::Session(const TempDir& dir, int rows, int cols, const std::vector<std::string>& args)
    : Session(dir, with_args(rows, cols, args)) {}

Session::Session(const TempDir& dir, const SessionOptions& options) : impl_(new Impl) {
    ignore_sigpipe();
    const int rows = options.rows;
    const int cols = options.cols;
    impl_->options = options;
    impl_->rows = rows;
    impl_->cols = cols;
    impl_->screen = std::make_unique<support::VtermScreen>(rows, cols);
    // What the emulator answers (a cursor position report, the device attributes) goes back to
    // the program as a terminal's reply would.
    impl_->screen->on_reply([impl = impl_](std::string_view reply) {
        if (impl->options.answer_device_attributes) impl->reply(reply);
    });

    winsize ws{};
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_col = static_cast<unsigned short>(cols);
    int master = -1, slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, &ws) < 0) throw_errno("openpty");
    if (tcgetattr(slave, &impl_->initial) < 0) throw_errno("tcgetattr");
    impl_->last = impl_->initial;

    std::vector<std::string> command = options.command;
    if (command.empty()) command.push_back(binary());
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (std::string& arg : command) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const std::string& cwd = dir.path();
    const pid_t parent = getpid();
    pid_t pid = fork();
    if (pid < 0) throw_errno("fork");
    if (pid == 0) {
        reset_child_signals();
        close(master);
        setsid();
        tie_child_to(parent);
        if (ioctl(slave, TIOCSCTTY, 0) < 0) _exit(126);
        if (dup2(slave, 0) < 0 || dup2(slave, 1) < 0 || dup2(slave, 2) < 0) _exit(126);
        if (slave > 2) close(slave);
        if (chdir(cwd.c_str()) < 0) _exit(126);
        setenv("TERM", "xterm-256color", 1);
        unsetenv("NO_COLOR");
        unsetenv("COLORFGBG");
        for (const auto& [name, value] : options.env) {
            if (value.empty())
                unsetenv(name.c_str());
            else
                setenv(name.c_str(), value.c_str(), 1);
        }
        execvp(argv[0], argv.data());
        _exit(127);
    }
    impl_->child = support::ChildProcess(pid);
    impl_->master = master;
    close(slave);
    fcntl(master, F_SETFD, FD_CLOEXEC);
    set_nonblocking(master);
}

Session::~Session() {
    // The program, and whatever it started on its terminal, go before the terminal does.
    impl_->child.kill_and_reap();
    if (impl_->master >= 0) close(impl_->master);
    delete impl_;
}

void Session::send(std::string_view keys) {
    size_t done = 0;
    // One deadline for the whole text, however many partial writes it takes.
    const auto deadline = Clock::now() + std::chrono::milliseconds(5000);
    while (done < keys.size()) {
        ssize_t put = ::write(impl_->master, keys.data() + done, keys.size() - done);
        if (put > 0) {
            done += static_cast<size_t>(put);
        } else if (put < 0 && (errno == EAGAIN || errno == EINTR)) {
            // The program is not reading yet: take its output meanwhile so neither side blocks.
            if (remaining_ms(deadline) == 0) throw std::runtime_error("send: terminal input is full");
            impl_->pump(5);
        } else {
            throw_errno("send");
        }
    }
}

// Rows are joined with newlines, so a text that wraps from one row to the next is not found as a
// single piece.
bool Session::wait_for(std::string_view text, int timeout_ms) {
    return wait_until([&](const Session& s) { return s.impl_->screen_text(false).find(text) != std::string::npos; },
                      timeout_ms);
}

bool Session::wait_until(const std::function<bool(const Session&)>& done, int timeout_ms) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        // Tested before the end of output and the deadline, so what the last pump brought is still
        // judged.
        if (done(*this)) return true;
        if (impl_->output_ended) return false;
        int left = remaining_ms(deadline);
        if (left == 0) return false;
        // Returns as soon as some output has come, so the condition is tested after each burst and
        // not only at the deadline.
        impl_->pump(left);
    }
}

void Session::settle(int quiet_ms) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(10000);
    // With quiet_ms at 150, output every 100 ms keeps this going until the overall limit of ten
    // seconds; a pause of 150 ms or the end of output stops it sooner.
    while (remaining_ms(deadline) > 0 && impl_->pump(quiet_ms)) {}
}

std::string Session::row(int r) const { return impl_->screen->row_text(r); }

std::string Session::screen() const { return impl_->screen_text(); }

Session::Cell Session::cell(int r, int c) const {
    return Cell{impl_->screen->cell_text({r, c}), impl_->screen->cell_foreground({r, c})};
}

int Session::cursor_row() const { return impl_->screen->cursor().row; }

int Session::cursor_col() const { return impl_->screen->cursor().col; }

bool Session::cursor_visible() const { return impl_->screen->cursor_visible(); }

int Session::pen_fg() const { return impl_->screen->pen_foreground(); }

void Session::resize(int rows, int cols) {
    // screen_text() walks this count, so it has to change together with the emulator's size.
    impl_->rows = rows;
    impl_->cols = cols;
    impl_->screen->resize(rows, cols);
    winsize ws{};
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_col = static_cast<unsigned short>(cols);
    if (ioctl(impl_->master, TIOCSWINSZ, &ws) < 0) throw_errno("TIOCSWINSZ");
}

void Session::signal(int sig) { impl_->child.signal(sig); }

void Session::suspend_output(bool suspended) {
    const char* slave_name = ptsname(impl_->master);
    if (slave_name == nullptr) throw_errno("ptsname");
    // tcflow is applied to the program's side of the terminal, so that side is opened by name for
    // a moment. O_NOCTTY keeps it from becoming the test process's own controlling terminal.
    const int slave = ::open(slave_name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave < 0) throw_errno("open the terminal");
    const int done = tcflow(slave, suspended ? TCOOFF : TCOON);
    ::close(slave);
    if (done < 0) throw_errno("tcflow");
}

const std::string& Session::output() const { return impl_->output; }

int Session::wait_exit(int timeout_ms) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        if (impl_->reaped()) {
            // Take what is still buffered on the terminal before looking at the screen.
            while (impl_->pump(20)) {}
            return impl_->status;
        }
        int left = remaining_ms(deadline);
        if (left == 0) return -1;
        impl_->answer_due();
        if (impl_->output_ended)
            poll(nullptr, 0, left < 2 ? left : 2);
        else
            impl_->pump(left < 20 ? left : 20);
    }
}

termios Session::mode() const {
    // Tries for the current mode first; if the terminal no longer gives one, the last remembered
    // mode is returned.
    impl_->remember_mode();
    return impl_->last;
}

const termios& Session::initial_mode() const { return impl_->initial; }

}  // namespace e2e
