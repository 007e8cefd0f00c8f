// An answers file recorded and resumed: the fuzz input is standard input of a run with
// --answers (the file missing at first); then the folder is cleared, the file is given a prefix
// of what that run recorded, a random number of whole lines, and the rest of the record is
// standard input. The resumed run must end as the recorded one did, with the same test file and
// the same answers file, byte for byte.
//
// Inputs that could name a file outside the scratch folder, that name the directions file (a
// run may replace it) or that could ask for a test file of more than a few megabytes are not
// run.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "directions/directions_file.hpp"
#include "harness/answer_lines.hpp"
#include "harness/check.hpp"
#include "harness/program_runs.hpp"

namespace {

using fuzz::require;

constexpr std::string_view kDirections = directions::kFileName;
const std::string kAnswersFile = "run.ans";

struct Session {
    fuzz::ProgramRuns runs;
    std::string directions;

    Session() {
        require(runs.run({}).status == 1, "a first run without answers does not end for its input");
        directions = runs.folder().read(kDirections);
    }
};

// The file's contents, or nothing when it is missing.
std::optional<std::string> contents(const support::TempDir& folder, std::string_view name) {
    if (name.empty() || !folder.exists(name)) return std::nullopt;
    return folder.read(name);
}

// Where the first `count` lines of `record` end.
std::size_t end_of_lines(std::string_view record, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t k = 0; k < count && at < record.size(); ++k) {
        const std::size_t end = record.find('\n', at);
        at = end == std::string_view::npos ? record.size() : end + 1;
    }
    return at;
}

std::size_t lines_in(std::string_view record) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < record.size(); ++count) at = end_of_lines(record.substr(at), 1) + at;
    return count;
}

}  // namespace

// NOLINTNEXTLINE(readability-identifier-naming): the name libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Session session;
    const support::TempDir& folder = session.runs.folder();
    const std::string_view answers(reinterpret_cast<const char*>(data), size);
    const fuzz::NamesInAnswers names = fuzz::names_in(answers);
    if (names.may_leave_folder || names.directions_named || fuzz::largest_asked(answers) > fuzz::kMostAsked) return -1;
    const std::uint64_t hash = fuzz::hash_of(answers);

    fuzz::RunSettings settings{kAnswersFile, {}, {}};
    if (hash % 2 != 0) settings.pieces = fuzz::pieces_for(hash, size);
    const fuzz::RunResult recorded_run = session.runs.run(answers, settings);
    fuzz::check_ending(recorded_run);
    const std::string record = folder.read(kAnswersFile);
    const std::string_view name = fuzz::file_name_in(std::string_view(record).substr(0, record.find('\n')));
    const std::optional<std::string> test_file = contents(folder, name);
    folder.clear_except(kDirections);
    if (recorded_run.status > 1) return 0;  // the automatic stop: a full file system, say

    const std::size_t prefix = end_of_lines(record, (hash >> 8) % (lines_in(record) + 1));
    folder.write(kAnswersFile, std::string_view(record).substr(0, prefix));
    settings.pieces = hash % 3 != 0 ? fuzz::pieces_for(hash >> 16, record.size() - prefix) : std::vector<std::size_t>{};
    const fuzz::RunResult resumed_run = session.runs.run(std::string_view(record).substr(prefix), settings);
    fuzz::check_ending(resumed_run);
    if (resumed_run.status <= 1) {
        require(resumed_run.status == recorded_run.status, "the resumed run ended otherwise than the recorded one");
        require(folder.read(kAnswersFile) == record, "the resumed run's answers file differs from the record");
        require(contents(folder, name) == test_file, "the resumed run's test file differs from the recorded run's");
    }
    require(folder.read(kDirections) == session.directions, "the directions file was changed");
    folder.clear_except(kDirections);
    return 0;
}
