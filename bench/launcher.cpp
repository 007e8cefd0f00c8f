// zuftest_launcher PROGRAM [ARG...]: runs the program as its own child, waits for it, and
// writes the child's struct rusage to descriptor 3. Its exit status is the child's, as a shell
// shows it.
//
// The benchmark measures through it because a process's peak memory (ru_maxrss) counts the
// memory of whatever it was forked from: a child forked by the benchmark, which holds large
// answer files, would report the benchmark's size. A child of this small program starts from
// this program's size, below the program under test's own.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr int kReportFd = 3;

int shell_status(int wstatus) {
    if (WIFEXITED(wstatus)) return WEXITSTATUS(wstatus);
    if (WIFSIGNALED(wstatus)) return 128 + WTERMSIG(wstatus);
    return 125;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 125;
    const pid_t pid = ::fork();
    if (pid < 0) return 125;
    if (pid == 0) {
        ::close(kReportFd);
        ::execvp(argv[1], argv + 1);
        ::_exit(127);
    }
    int wstatus = 0;
    rusage usage{};
    while (::wait4(pid, &wstatus, 0, &usage) < 0)
        if (errno != EINTR) return 125;
    if (::write(kReportFd, &usage, sizeof usage) != static_cast<ssize_t>(sizeof usage)) return 125;
    return shell_status(wstatus);
}
