// The line reader against the reference splitter: the fuzz input becomes a file, and its lines as
// TextFile::read_line gives them must be the reference's, then empty texts past the end. What the
// writer makes of those lines must read back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/text_file.hpp"
#include "harness/check.hpp"
#include "harness/reference_lines.hpp"
#include "support/temp_dir.hpp"

namespace {

using fuzz::require;

const support::TempDir& folder() {
    static const support::TempDir kScratch(support::TempDir::Place::memory);
    return kScratch;
}

std::vector<std::string> read_lines(const std::string& path, std::size_t count) {
    const console::HandOvers no_outputs;
    console::TextFile file(path);
    file.open_for_reading(no_outputs);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < count; ++i) lines.emplace_back(file.read_line().view());
    for (int i = 0; i < 3; ++i) require(file.read_line().empty(), "a read past the end gives a text");
    file.close();
    return lines;
}

}  // namespace

// NOLINTNEXTLINE(readability-identifier-naming): the name libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = folder().file("lines.txt");
    folder().write("lines.txt", bytes);
    const std::vector<std::string> want = fuzz::reference_lines(bytes);
    const std::vector<std::string> lines = read_lines(path, want.size());
    require(lines == want, "read_line differs from the reference splitter");

    // Written back with CR LF, the lines are the file's bytes and read back the same.
    const std::string copy = folder().file("copy.txt");
    {
        console::TextFile file(copy);
        file.create();
        for (const std::string& line : lines) file.write_line(line);
        file.close();
    }
    std::string written;
    for (const std::string& line : lines) written += line + "\r\n";
    require(folder().read("copy.txt") == written, "write_line did not write the line and CR LF");
    require(read_lines(copy, lines.size()) == lines, "written lines read back otherwise");
    return 0;
}
