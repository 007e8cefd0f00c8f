// The benchmarks: every figure measured next to its floor in the same run, printed as one
// table. Progress goes to standard error, the table to standard output.
#include <fcntl.h>

#include <exception>
#include <functional>
#include <iostream>
#include <string_view>
#include <vector>

#include "answers.hpp"
#include "figures.hpp"
#include "measured_run.hpp"

namespace {

// A standard descriptor closed at the start would be taken by the first pipe or terminal made.
void hold_standard_descriptors() {
    for (int fd = 0; fd <= 2; ++fd)
        if (::fcntl(fd, F_GETFD) == -1) ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
}

// A first run through pipes creates the directions file, so that no measured run is a first.
void prepare(const support::TempDir& dir) {
    const std::string input = bench::answers(1, 0);
    if (bench::run_measured({{ZUFTEST_BINARY}, dir.path(), input, "", ""}).status != 0 ||
        !dir.exists("change_directions.txt"))
        throw std::runtime_error("the first run did not create the directions file");
}

struct Group {
    std::string_view name;  // as given on the command line to run this group alone
    std::string_view progress;
    std::function<void(bench::Table&, const support::TempDir&)> add;
};

const std::vector<Group>& groups() {
    static const std::vector<Group> kAll = {
        {"piped", "runs through pipes", bench::add_piped_figures},
        {"startup", "start-up", bench::add_startup_figure},
        {"latency", "key-to-echo latency", bench::add_latency_figure},
        {"keys", "bytes and writes per key", bench::add_key_figures},
        {"page", "the print view's page", bench::add_page_figure},
        {"versions", "shuffled versions", bench::add_versions_figure},
        {"import", "a question bank imported", bench::add_import_figure},
    };
    return kAll;
}

bool chosen(const Group& group, int argc, char** argv) {
    if (argc < 2) return true;
    for (int i = 1; i < argc; ++i)
        if (group.name == argv[i]) return true;
    return false;
}

}  // namespace

// With no argument every group runs; `zuftest_bench piped keys` runs those alone.
int main(int argc, char** argv) {
    hold_standard_descriptors();
    for (int i = 1; i < argc; ++i) {
        bool known = false;
        for (const Group& group : groups()) known = known || group.name == argv[i];
        if (!known) {
            std::cerr << "usage: zuftest_bench [piped|startup|latency|keys|page|versions]...\n";
            return 2;
        }
    }
    try {
        const support::TempDir dir;
        prepare(dir);
        bench::Table table;
        for (const Group& group : groups()) {
            if (!chosen(group, argc, argv)) continue;
            std::cerr << group.progress << "...\n";
            group.add(table, dir);
        }
        table.print(std::cout);
    } catch (const std::exception& e) {
        std::cerr << "zuftest_bench: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
