// Reading a large text file line by line: short lines, and long lines that are cut to 255.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "console/text_file.hpp"
#include "support/temp_dir.hpp"

namespace {

// About 8 MB of lines of `length` characters, with CR LF, LF and CR alone in turn.
struct LargeFile {
    explicit LargeFile(std::size_t length) : path(dir.file("large.txt")) {
        std::string line(length, 'x');
        for (std::size_t i = 0; i < length; ++i) line[i] = static_cast<char>('a' + i % 26);
        static constexpr const char* ENDS[] = {"\r\n", "\n", "\r"};
        std::ofstream out(path, std::ios::binary);
        for (std::size_t written = 0; written < (8u << 20); ++lines) {
            const std::string_view end = ENDS[lines % 3];
            out << line << end;
            written += line.size() + end.size();
            bytes = written;
        }
    }

    support::TempDir dir;
    std::string path;
    std::size_t lines = 0;
    std::size_t bytes = 0;
};

void BM_TextFileReadLine(benchmark::State& state) {
    const LargeFile file(static_cast<std::size_t>(state.range(0)));
    std::size_t kept = 0;
    for (auto _ : state) {
        console::TextFile in(file.path);
        in.open_for_reading();
        for (std::size_t i = 0; i < file.lines; ++i) {
            const console::Text line = in.read_line();
            kept += line.size();
            benchmark::DoNotOptimize(line);
        }
        in.close();
    }
    benchmark::DoNotOptimize(kept);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.bytes));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(file.lines));
}

BENCHMARK(BM_TextFileReadLine)->ArgName("line_length")->Arg(60)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
