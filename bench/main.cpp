// The benchmarks: every figure measured next to its floor in the same run, printed as one
// table. Progress goes to standard error, the table to standard output.
#include <fcntl.h>

#include <exception>
#include <iostream>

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

}  // namespace

int main() {
    hold_standard_descriptors();
    try {
        const support::TempDir dir;
        prepare(dir);
        bench::Table table;
        std::cerr << "runs through pipes...\n";
        bench::add_piped_figures(table, dir);
        std::cerr << "start-up...\n";
        bench::add_startup_figure(table, dir);
        std::cerr << "key-to-echo latency...\n";
        bench::add_latency_figure(table, dir);
        std::cerr << "bytes and writes per key...\n";
        bench::add_key_figures(table, dir);
        table.print(std::cout);
    } catch (const std::exception& e) {
        std::cerr << "zuftest_bench: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
