#pragma once
// Starts a program the way posix_spawn does: the child shares the benchmark's memory until it
// runs the program, so its start costs the same whatever the benchmark holds. Signals are set
// back to their defaults in the child, its signal mask emptied.
#include <sys/types.h>

#include <string>
#include <vector>

namespace bench {

struct Spawn {
    std::vector<std::string> argv;  // argv[0] is looked up in PATH when it holds no '/'
    std::string cwd;
    struct Dup {
        int from;
        int to;
    };
    struct Open {
        int to;
        std::string path;
        int flags;
    };
    std::vector<Open> opens;             // done first, in order
    std::vector<Dup> dups;               // then these
    bool new_session = false;            // setsid: a terminal opened then becomes the controlling one
    bool own_group = false;              // a process group of its own, whose id is the child's pid
    std::vector<std::string> env_extra;  // NAME=value added to the benchmark's environment
};

pid_t spawn(const Spawn& plan);

}  // namespace bench
