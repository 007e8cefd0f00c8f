#include "harness/program_runs.hpp"

#include <fcntl.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "console/console.hpp"
#include "control/program_flow.hpp"
#include "harness/check.hpp"
#include "support/inside_folder.hpp"

namespace fuzz {
namespace {

// Hands `answers` to `out` piece by piece, each once `in` holds nothing unread: the reader
// takes one piece a read. Stops when told to, or when the reader is gone.
void hand_in_pieces(int out, int in, std::string_view answers, const std::vector<std::size_t>& pieces,
                    const std::atomic<bool>& stop) {
    std::size_t at = 0;
    for (std::size_t k = 0; at < answers.size(); ++k) {
        const std::size_t piece = std::max<std::size_t>(1, pieces[std::min(k, pieces.size() - 1)]);
        const std::string_view bytes = answers.substr(at, piece);
        for (std::size_t sent = 0; sent < bytes.size();) {
            const ssize_t n = ::send(out, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
        at += bytes.size();
        for (int unread = 1; unread > 0;) {
            if (stop.load(std::memory_order_relaxed) || ::ioctl(in, FIONREAD, &unread) != 0) return;
            if (unread > 0) sched_yield();
        }
    }
}

}  // namespace

ProgramRuns::ProgramRuns() : null_(::open("/dev/null", O_WRONLY | O_CLOEXEC)) {
    require(null_ >= 0, "cannot open /dev/null");
}

ProgramRuns::~ProgramRuns() { ::close(null_); }

int ProgramRuns::run_on(int input, const RunSettings& settings) {
    const support::InsideFolder inside(folder_.path());
    console::Console console(console::Streams{input, null_, errors_.fd()});
    control::Settings program_settings = settings.options;
    program_settings.answers_file = settings.answers_file;
    return control::run(console, program_settings);
}

int ProgramRuns::run_in_pieces(std::string_view answers, const RunSettings& settings) {
    int ends[2];
    require(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0, "cannot make a socket pair");
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        hand_in_pieces(ends[1], ends[0], answers, settings.pieces, stop);
        ::shutdown(ends[1], SHUT_WR);  // the end of the input
    });
    int status = 0;
    try {
        status = run_on(ends[0], settings);
    } catch (...) {
        stop = true;
        writer.join();
        throw;
    }
    stop = true;
    ::shutdown(ends[0], SHUT_RD);
    writer.join();
    ::close(ends[0]);
    ::close(ends[1]);
    return status;
}

RunResult ProgramRuns::run(std::string_view answers, const RunSettings& settings) {
    errors_.reset();
    int status = 0;
    if (settings.pieces.empty()) {
        input_.reset(answers);
        status = run_on(input_.fd(), settings);
    } else {
        status = run_in_pieces(answers, settings);
    }
    return RunResult{status, errors_.contents()};
}

void check_ending(const RunResult& result) {
    // The system's error numbers run from 1 to 133 here; the short write's code is among them.
    require(result.status >= 0 && result.status <= 133, "the exit status is neither 0, 1 nor an error number");
    // A normal end may say which answers it refused; a run that failed always says why.
    require(result.status == 0 || !result.errors.empty(), "a failed run wrote no report");
}

std::vector<std::size_t> pieces_for(std::uint64_t seed, std::size_t size) {
    std::vector<std::size_t> pieces;
    for (std::size_t total = 0; total < size;) {
        seed = seed * 6364136223846793005U + 1442695040888963407U;  // a linear congruential step
        const auto draw = static_cast<std::uint32_t>(seed >> 33);
        // A piece of up to 2^k bytes, k from 0 to 8: as many short pieces as long ones.
        const std::size_t piece = 1 + draw % (std::size_t{1} << (draw >> 24) % 9);
        pieces.push_back(piece);
        total += piece;
    }
    return pieces;
}

std::uint64_t hash_of(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037U;  // FNV-1a
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211U;
    return hash;
}

}  // namespace fuzz
