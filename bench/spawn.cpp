/*
 * Translates a Spawn into the arguments of posix_spawnp. Actions holds what the child does to its
 * descriptors and directory, Attributes its signals, session and group; both live until the call
 * returns and then free their C objects. A failing step throws, and on success the caller owns the
 * child and has to wait for it.
 */
#include "spawn.hpp"

#include <signal.h>
#include <spawn.h>

#include <cstring>
#include <stdexcept>

extern char** environ;

namespace bench {
namespace {

// The result points into the strings, so they must outlive it unchanged. The closing null marks
// the end of the list for exec.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    out.reserve(strings.size() + 1);
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// Compares up to and including the '=', so each extra must be NAME=value. "TERM=xterm-256color"
// compares 5 characters: it drops an inherited "TERM=..." but keeps "TERMINFO=...".
std::vector<std::string> environment(const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        bool replaced = false;
        for (const std::string& x : extra)
            replaced = replaced || entry.compare(0, x.find('=') + 1, x, 0, x.find('=') + 1) == 0;
        if (!replaced) env.push_back(entry);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

// The posix_spawn functions return their error number instead of setting errno.
void check(int error, const char* what) {
    if (error != 0) throw std::runtime_error(std::string(what) + ": " + std::strerror(error));
}

class Actions {
public:
    explicit Actions(const Spawn& plan) {
        check(posix_spawn_file_actions_init(&actions_), "posix_spawn_file_actions_init");
        // The child runs these in the order they are added. The change of directory comes last, so
        // a relative path in opens is resolved against the benchmark's own directory.
        for (const Spawn::Open& o : plan.opens)
            check(posix_spawn_file_actions_addopen(&actions_, o.to, o.path.c_str(), o.flags, 0644), "addopen");
        for (const Spawn::Dup& d : plan.dups)
            check(posix_spawn_file_actions_adddup2(&actions_, d.from, d.to), "adddup2");
        if (!plan.cwd.empty()) check(posix_spawn_file_actions_addchdir_np(&actions_, plan.cwd.c_str()), "addchdir");
    }
    ~Actions() { posix_spawn_file_actions_destroy(&actions_); }
    Actions(const Actions&) = delete;
    Actions& operator=(const Actions&) = delete;
    const posix_spawn_file_actions_t* get() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_{};
};

class Attributes {
public:
    explicit Attributes(const Spawn& plan) {
        check(posix_spawnattr_init(&attr_), "posix_spawnattr_init");
        sigset_t none;
        sigemptyset(&none);
        sigset_t defaults;
        sigemptyset(&defaults);
        // An ignored signal stays ignored across exec, so a SIGPIPE ignored by the benchmark would
        // otherwise be ignored in the child too.
        for (int sig : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&defaults, sig);
        short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
        if (plan.new_session) flags |= POSIX_SPAWN_SETSID;
        if (plan.own_group) flags |= POSIX_SPAWN_SETPGROUP;
        check(posix_spawnattr_setsigmask(&attr_, &none), "setsigmask");
        check(posix_spawnattr_setsigdefault(&attr_, &defaults), "setsigdefault");
        // 0 stands for the child's own pid, and has an effect only with POSIX_SPAWN_SETPGROUP set.
        check(posix_spawnattr_setpgroup(&attr_, 0), "setpgroup");
        check(posix_spawnattr_setflags(&attr_, flags), "setflags");
    }
    ~Attributes() { posix_spawnattr_destroy(&attr_); }
    Attributes(const Attributes&) = delete;
    Attributes& operator=(const Attributes&) = delete;
    const posix_spawnattr_t* get() const { return &attr_; }

private:
    posix_spawnattr_t attr_{};
};

}  // namespace

pid_t spawn(const Spawn& plan) {
    const Actions actions(plan);
    const Attributes attributes(plan);
    // Copied because exec takes pointers to non-const characters while the plan is const.
    std::vector<std::string> argv = plan.argv;
    std::vector<std::string> env = environment(plan.env_extra);
    const std::vector<char*> argv_p = pointers(argv);
    const std::vector<char*> env_p = pointers(env);
    pid_t pid = -1;
    check(posix_spawnp(&pid, argv_p[0], actions.get(), attributes.get(), argv_p.data(), env_p.data()), "posix_spawn");
    return pid;
}

}  // namespace bench
