// Runs the built program for end-to-end tests: through pipes, and on a pseudo-terminal whose
// output feeds a libvterm screen. Waits are bounded by a deadline and end as soon as the content
// looked for has arrived.
#include "harness/harness.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

int remaining_ms(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
}

int decode_status(int wstatus) {
    if (WIFEXITED(wstatus)) return WEXITSTATUS(wstatus);
    if (WIFSIGNALED(wstatus)) return 128 + WTERMSIG(wstatus);
    return -1;
}

// Writing to a pipe whose reader has gone must give EPIPE here, not kill the test process.
void ignore_sigpipe() {
    static const bool done = [] {
        ::signal(SIGPIPE, SIG_IGN);
        return true;
    }();
    (void)done;
}

// In the child between fork and exec: undo what the test process changed about signals.
void reset_child_signals() {
    ::signal(SIGPIPE, SIG_DFL);
    ::signal(SIGINT, SIG_DFL);
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGHUP, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

void set_nonblocking(int fd) {
    int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) fail("fcntl");
}

// The argument vector for exec, made before fork so the child only has to exec. It points into
// `command`, which must outlive it.
std::vector<char*> exec_args(const std::vector<std::string>& command) {
    std::vector<char*> args;
    for (const std::string& arg : command) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    return args;
}

std::string crlf_lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

}  // namespace

std::string binary() { return ZUFTEST_BINARY; }

// ---------------------------------------------------------------------------------------------
// The directions file as a first run writes it: 16 protected lines, a separator of 77 spaces,
// the seven direction lines, every line ending in CR LF.

std::string default_directions() {
    const std::string side = "0";
    const std::vector<std::string> art = {
        "   ZZZZZZZZ U      U FFFFFFFF  ** SSSSSS  TTTTTTT EEEEEE SSSSSS TTTTTTT  ",
        "        ZZ  U      U F         *  SS         T    E      SS        T     ",
        "      ZZ    U      U FFFFF          S        T    E____     S      T     ",
        "    ZZ      U      U F               SS      T    E          SS    T     ",
        "   ZZZZZZZZ UUUUUUUU F            SSSSS      T    EEEEEE SSSSSS    T     ",
        "  FFFFF OOOOO RRRRRR  MM    MM      A     TTTTTTT TTTTTTT EEEEEE RRRRRR  ",
        "  F     O   O R    R  M  M M M     A A       T       T    E      R    R  ",
        "  FFFFF O   O R    R  M   M  M    A   A      T       T    E____  R    R  ",
        "  F     O   O RRRRR   M      M   AAAAAAA     T       T    E      RRRRR   ",
        "  F     O   O R    R  M      M  A       A    T       T    E      R    R  ",
        "  F     OOOOO R     R M      M A         A   T       T    EEEEEE R     R ",
    };
    std::vector<std::string> lines;
    lines.push_back(std::string(19, '0') + " Do not change this part of the file.  " + std::string(17, '0'));
    lines.push_back(side + std::string(39, ' ') + "Created by Quorvent v. 0.3a" + std::string(7, ' ') + side);
    for (int i = 0; i < 5; ++i) lines.push_back(side + art[static_cast<size_t>(i)] + side);
    lines.push_back(side + std::string(73, ' ') + side);
    lines.push_back(side + std::string(73, ' ') + side);
    for (size_t i = 5; i < art.size(); ++i) lines.push_back(side + art[i] + side);
    lines.push_back(std::string(17, '0') + " The test directions below may be altered. " + std::string(15, '0'));
    lines.push_back(std::string(77, ' '));
    lines.push_back(
        "General Directions: Completely follow the directions at the beginning of each section. "
        "Always use your cover sheet. Raise your hand if you have a question. Check your answers if "
        "you finish the test early.");
    lines.push_back(
        "TRUE/FALSE: For each of the following statements, write in the blank either the word "
        "'True' or 'False.'");
    lines.push_back(
        "MULTIPLE CHOICE:  For each of these questions, write in the blank the letter of the correct "
        "answer");
    lines.push_back(
        "MATCHING: Read the left column and find the word(s) of the most correct response in the "
        "right column. Write that letter in the space provided. Each answer may be used once, more "
        "than once, or not at all.");
    lines.push_back(
        "COMPLETION: In this section you are to write the word, phrase, or expression which best "
        "completes the statement.  Write your answers in the blanks.");
    lines.push_back("SHORT ANSWER: Write the correct answer in the space provided under each item.");
    lines.push_back("Essay: In paragraph form, in the lines below, answer the following essay question.");
    return crlf_lines(lines);
}

void put_default_directions(const TempDir& dir) { dir.write("change_directions.txt", default_directions()); }

// ---------------------------------------------------------------------------------------------
// run_piped

// The test runner may start with a standard descriptor closed (no standard input at all); a
// pipe made then would take its number and be lost in the child's dup2 dance.
static void hold_standard_descriptors() {
    for (int fd = 0; fd <= 2; ++fd)
        if (fcntl(fd, F_GETFD) == -1) open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
}

Finished run_piped(const TempDir& dir, std::string_view input, int timeout_ms) {
    return run_command(dir, {binary()}, input, timeout_ms);
}

Finished run_command(const TempDir& dir, const std::vector<std::string>& command, std::string_view input,
                     int timeout_ms) {
    hold_standard_descriptors();
    ignore_sigpipe();
    int in[2], out[2], err[2];
    if (pipe2(in, O_CLOEXEC) < 0 || pipe2(out, O_CLOEXEC) < 0 || pipe2(err, O_CLOEXEC) < 0) fail("pipe2");
    const std::vector<char*> args = exec_args(command);
    const std::string cwd = dir.path();

    pid_t pid = fork();
    if (pid < 0) fail("fork");
    if (pid == 0) {
        reset_child_signals();
        if (dup2(in[0], 0) < 0 || dup2(out[1], 1) < 0 || dup2(err[1], 2) < 0) _exit(126);
        if (chdir(cwd.c_str()) < 0) _exit(126);
        execvp(args[0], args.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    set_nonblocking(in[1]);
    set_nonblocking(out[0]);
    set_nonblocking(err[0]);

    Finished result{"", "", -1};
    size_t written = 0;
    int in_fd = in[1];
    if (input.empty()) {
        close(in_fd);
        in_fd = -1;
    }
    bool out_open = true, err_open = true, timed_out = false;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);

    while (out_open || err_open || in_fd >= 0) {
        pollfd fds[3];
        nfds_t n = 0;
        int idx_out = -1, idx_err = -1, idx_in = -1;
        if (out_open) { idx_out = static_cast<int>(n); fds[n++] = {out[0], POLLIN, 0}; }
        if (err_open) { idx_err = static_cast<int>(n); fds[n++] = {err[0], POLLIN, 0}; }
        if (in_fd >= 0) { idx_in = static_cast<int>(n); fds[n++] = {in_fd, POLLOUT, 0}; }
        int left = remaining_ms(deadline);
        if (left == 0) { timed_out = true; break; }
        int r = poll(fds, n, left);
        if (r < 0) {
            if (errno == EINTR) continue;
            fail("poll");
        }
        if (r == 0) { timed_out = true; break; }
        char buf[65536];
        auto drain = [&](int idx, int fd, std::string& into, bool& open) {
            if (idx < 0 || fds[idx].revents == 0) return;
            ssize_t got = ::read(fd, buf, sizeof buf);
            if (got > 0) into.append(buf, static_cast<size_t>(got));
            else if (got == 0 || (errno != EAGAIN && errno != EINTR)) open = false;
        };
        drain(idx_out, out[0], result.out, out_open);
        drain(idx_err, err[0], result.err, err_open);
        if (idx_in >= 0 && fds[idx_in].revents != 0) {
            ssize_t put = ::write(in_fd, input.data() + written, input.size() - written);
            if (put > 0) written += static_cast<size_t>(put);
            if ((put < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) {
                close(in_fd);  // all given, or the program stopped reading
                in_fd = -1;
            }
        }
    }
    if (in_fd >= 0) close(in_fd);
    close(out[0]);
    close(err[0]);

    int wstatus = 0;
    if (timed_out) {
        kill(pid, SIGKILL);
        waitpid(pid, &wstatus, 0);
        result.status = decode_status(wstatus);
        result.err += "\n[e2e harness: killed after " + std::to_string(timeout_ms) + " ms]\n";
        return result;
    }
    // Both output pipes are closed: the program has ended (or closed them); wait, bounded.
    for (;;) {
        pid_t w = waitpid(pid, &wstatus, WNOHANG);
        if (w == pid) break;
        if (w < 0 && errno != EINTR) fail("waitpid");
        if (remaining_ms(deadline) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &wstatus, 0);
            result.err += "\n[e2e harness: killed after " + std::to_string(timeout_ms) + " ms]\n";
            break;
        }
        poll(nullptr, 0, 2);
    }
    result.status = decode_status(wstatus);
    return result;
}

// ---------------------------------------------------------------------------------------------
// Session

struct Session::Impl {
    pid_t pid = -1;
    int master = -1;
    bool output_ended = false;  // EIO/EOF seen on the master
    bool reaped = false;
    int status = -1;
    VTerm* vt = nullptr;
    VTermScreen* screen = nullptr;
    bool cursor_visible = true;
    termios initial{};
    termios last{};
    int rows = 0, cols = 0;
    std::string output;  // every byte read from the terminal

    static int on_settermprop(VTermProp prop, VTermValue* val, void* user) {
        auto* self = static_cast<Impl*>(user);
        if (prop == VTERM_PROP_CURSORVISIBLE) self->cursor_visible = val->boolean != 0;
        return 1;
    }

    // What the emulator answers (a cursor position report, for instance) goes back to the program
    // as a terminal's reply would.
    static void on_output(const char* s, size_t len, void* user) {
        auto* self = static_cast<Impl*>(user);
        if (self->master < 0 || self->output_ended) return;
        size_t done = 0;
        while (done < len) {
            ssize_t put = ::write(self->master, s + done, len - done);
            if (put > 0) done += static_cast<size_t>(put);
            else if (put < 0 && errno == EINTR) continue;
            else if (put < 0 && errno == EAGAIN) poll(nullptr, 0, 1);
            else break;
        }
    }

    void remember_mode() {
        termios t{};
        if (master >= 0 && tcgetattr(master, &t) == 0) last = t;
    }

    void feed(const char* data, size_t len) {
        output.append(data, len);
        vterm_input_write(vt, data, len);
        vterm_screen_flush_damage(screen);
    }

    // Reads what is available within wait_ms; false when nothing came (timeout or end of output).
    bool pump(int wait_ms) {
        if (output_ended) return false;
        pollfd p{master, POLLIN, 0};
        int r = poll(&p, 1, wait_ms);
        if (r < 0) {
            if (errno == EINTR) return true;
            fail("poll");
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

    void try_reap(bool block) {
        if (reaped || pid < 0) return;
        int wstatus = 0;
        pid_t w = waitpid(pid, &wstatus, block ? 0 : WNOHANG);
        if (w == pid) {
            reaped = true;
            status = decode_status(wstatus);
        }
    }

    std::string cell_text(int r, int c, int* width) const {
        VTermScreenCell cell;
        std::memset(&cell, 0, sizeof cell);
        vterm_screen_get_cell(screen, VTermPos{r, c}, &cell);
        if (width) *width = cell.width > 0 ? cell.width : 1;
        std::string s;
        for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
            uint32_t cp = cell.chars[i];
            if (cp == static_cast<uint32_t>(-1)) break;
            if (cp < 0x80) {
                s += static_cast<char>(cp);
            } else if (cp < 0x800) {
                s += static_cast<char>(0xC0 | (cp >> 6));
                s += static_cast<char>(0x80 | (cp & 0x3F));
            } else if (cp < 0x10000) {
                s += static_cast<char>(0xE0 | (cp >> 12));
                s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                s += static_cast<char>(0x80 | (cp & 0x3F));
            } else {
                s += static_cast<char>(0xF0 | (cp >> 18));
                s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
                s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                s += static_cast<char>(0x80 | (cp & 0x3F));
            }
        }
        return s;
    }

    std::string row_text(int r, bool trim = true) const {
        std::string s;
        for (int c = 0; c < cols;) {
            int w = 1;
            std::string ch = cell_text(r, c, &w);
            s += ch.empty() ? " " : ch;
            c += w;
        }
        if (trim)
            while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }

    // Rows joined with '\n'; untrimmed, a prompt's trailing blank (" > ") can be waited for.
    std::string screen_text(bool trim = true) const {
        std::string s;
        for (int r = 0; r < rows; ++r) {
            if (r) s += '\n';
            s += row_text(r, trim);
        }
        return s;
    }
};

Session::Session(const TempDir& dir, int rows, int cols, const std::vector<std::string>& args) : impl_(new Impl) {
    ignore_sigpipe();
    impl_->rows = rows;
    impl_->cols = cols;
    impl_->vt = vterm_new(rows, cols);
    vterm_set_utf8(impl_->vt, 1);
    impl_->screen = vterm_obtain_screen(impl_->vt);
    static VTermScreenCallbacks callbacks;  // zeroed; only the terminal properties are of interest
    callbacks.settermprop = &Impl::on_settermprop;
    vterm_screen_set_callbacks(impl_->screen, &callbacks, impl_);
    vterm_output_set_callback(impl_->vt, &Impl::on_output, impl_);
    vterm_screen_reset(impl_->screen, 1);

    winsize ws{};
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_col = static_cast<unsigned short>(cols);
    int master = -1, slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, &ws) < 0) fail("openpty");
    if (tcgetattr(slave, &impl_->initial) < 0) fail("tcgetattr");
    impl_->last = impl_->initial;

    std::vector<std::string> command{binary()};
    command.insert(command.end(), args.begin(), args.end());
    const std::vector<char*> argv = exec_args(command);
    const std::string cwd = dir.path();
    pid_t pid = fork();
    if (pid < 0) fail("fork");
    if (pid == 0) {
        reset_child_signals();
        close(master);
        setsid();
        if (ioctl(slave, TIOCSCTTY, 0) < 0) _exit(126);
        if (dup2(slave, 0) < 0 || dup2(slave, 1) < 0 || dup2(slave, 2) < 0) _exit(126);
        if (slave > 2) close(slave);
        if (chdir(cwd.c_str()) < 0) _exit(126);
        setenv("TERM", "xterm-256color", 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(slave);
    fcntl(master, F_SETFD, FD_CLOEXEC);
    set_nonblocking(master);
    impl_->pid = pid;
    impl_->master = master;
}

Session::~Session() {
    if (!impl_->reaped && impl_->pid > 0) {
        kill(impl_->pid, SIGKILL);
        impl_->try_reap(true);
    }
    if (impl_->master >= 0) close(impl_->master);
    vterm_free(impl_->vt);
    delete impl_;
}

void Session::send(std::string_view keys) {
    size_t done = 0;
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
            fail("send");
        }
    }
}

bool Session::wait_for(std::string_view text, int timeout_ms) {
    return wait_until(
        [&](const Session& s) { return s.impl_->screen_text(false).find(text) != std::string::npos; },
        timeout_ms);
}

bool Session::wait_until(const std::function<bool(const Session&)>& done, int timeout_ms) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        if (done(*this)) return true;
        if (impl_->output_ended) return false;
        int left = remaining_ms(deadline);
        if (left == 0) return false;
        impl_->pump(left);
    }
}

void Session::settle(int quiet_ms) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(10000);
    while (remaining_ms(deadline) > 0 && impl_->pump(quiet_ms)) {
    }
}

std::string Session::row(int r) const { return impl_->row_text(r); }

std::string Session::screen() const { return impl_->screen_text(); }

const std::string& Session::output() const { return impl_->output; }

Session::Cell Session::cell(int r, int c) const {
    VTermScreenCell cell;
    std::memset(&cell, 0, sizeof cell);
    vterm_screen_get_cell(impl_->screen, VTermPos{r, c}, &cell);
    Cell out{impl_->cell_text(r, c, nullptr), -1};
    if (VTERM_COLOR_IS_DEFAULT_FG(&cell.fg)) out.fg = -1;
    else if (VTERM_COLOR_IS_INDEXED(&cell.fg)) out.fg = cell.fg.indexed.idx;
    else out.fg = -2;  // a direct RGB colour: never one of the palette's
    return out;
}

int Session::cursor_row() const {
    VTermPos pos;
    vterm_state_get_cursorpos(vterm_obtain_state(impl_->vt), &pos);
    return pos.row;
}

int Session::cursor_col() const {
    VTermPos pos;
    vterm_state_get_cursorpos(vterm_obtain_state(impl_->vt), &pos);
    return pos.col;
}

bool Session::cursor_visible() const { return impl_->cursor_visible; }

int Session::pen_fg() const {
    VTermValue val;
    std::memset(&val, 0, sizeof val);
    vterm_state_get_penattr(vterm_obtain_state(impl_->vt), VTERM_ATTR_FOREGROUND, &val);
    if (VTERM_COLOR_IS_DEFAULT_FG(&val.color)) return -1;
    if (VTERM_COLOR_IS_INDEXED(&val.color)) return val.color.indexed.idx;
    return -2;
}

void Session::resize(int rows, int cols) {
    impl_->rows = rows;
    impl_->cols = cols;
    vterm_set_size(impl_->vt, rows, cols);
    vterm_screen_flush_damage(impl_->screen);
    winsize ws{};
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_col = static_cast<unsigned short>(cols);
    if (ioctl(impl_->master, TIOCSWINSZ, &ws) < 0) fail("TIOCSWINSZ");
}

void Session::signal(int sig) {
    if (!impl_->reaped && impl_->pid > 0) kill(impl_->pid, sig);
}

int Session::wait_exit(int timeout_ms) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        impl_->try_reap(false);
        if (impl_->reaped) {
            // Take what is still buffered on the terminal before looking at the screen.
            while (impl_->pump(20)) {
            }
            return impl_->status;
        }
        int left = remaining_ms(deadline);
        if (left == 0) return -1;
        if (impl_->output_ended) poll(nullptr, 0, left < 2 ? left : 2);
        else impl_->pump(left < 20 ? left : 20);
    }
}

termios Session::mode() const {
    impl_->remember_mode();
    return impl_->last;
}

const termios& Session::initial_mode() const { return impl_->initial; }

}  // namespace e2e
