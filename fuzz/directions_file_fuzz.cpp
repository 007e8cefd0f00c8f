// The whole program on a fuzzed directions file: the fuzz input is change_directions.txt, and a
// fixed answer file declines the header and accepts every other section, so each direction line
// goes to its writer. A file whose first 16 lines are not the protected header builds no test;
// any other builds one that holds every direction line. The directions file is never written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "directions/directions_file.hpp"
#include "harness/check.hpp"
#include "harness/program_runs.hpp"
#include "harness/reference_lines.hpp"

namespace {

using fuzz::require;

constexpr std::string_view kTestFile = "t.txt";

// The name, then each offer in turn with what its section asks, then the last key.
constexpr std::string_view kAnswers =
    "t.txt\n"
    "n\n"                                                     // header
    "y\n"                                                     // test directions
    "y\nA statement\nn\n"                                     // true/false
    "y\nA question\n2\nfirst\nsecond\nn\n"                    // multiple choice
    "y\n1\nleft one\nright one\nleft two\nright two\nn\nn\n"  // matching
    "y\nA statement to complete\nn\n"                         // completion
    "y\nA question\nn\n"                                      // short answer
    "y\n1\nAn essay question\nn\n2\n"                         // essay
    "\n";

constexpr std::size_t kDirectionLines = 7;  // after the header and its separator line

bool header_intact(const std::vector<std::string>& lines) {
    for (std::size_t k = 0; k < directions::kHeaderLines; ++k)
        if (k >= lines.size() || lines[k] != directions::header_line(k).view()) return false;
    return true;
}

}  // namespace

// NOLINTNEXTLINE(readability-identifier-naming): the name libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::ProgramRuns runs;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    runs.folder().write(directions::kFileName, bytes);

    const fuzz::RunResult result = runs.run(kAnswers);
    fuzz::check_ending(result);
    require(result.status == 0, "the answers are complete, yet the run did not end normally");
    require(runs.folder().read(directions::kFileName) == bytes, "the directions file was changed");

    const std::vector<std::string> lines = fuzz::reference_lines(bytes);
    if (!header_intact(lines)) {
        require(!runs.folder().exists(kTestFile), "a changed header still built a test file");
    } else {
        require(runs.folder().exists(kTestFile), "an intact header built no test file");
        const std::string test = runs.folder().read(kTestFile);
        for (std::size_t k = directions::kHeaderLines + 1; k <= directions::kHeaderLines + kDirectionLines; ++k)
            require(test.find(k < lines.size() ? lines[k] : std::string()) != std::string::npos,
                    "a direction line is missing from the test file");
    }
    runs.folder().clear_except({});
    return 0;
}
