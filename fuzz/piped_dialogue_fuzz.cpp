// The whole program on piped answers: the fuzz input is standard input, handed over in pieces of
// random sizes (most runs) or all at once, with the default directions file in place. Each run
// must end with a proper status and its report, and leave the directions file as it was; where
// the answers are ones the model follows (see harness/test_file_model.hpp), the test file is
// what they make, byte for byte, and the status says whether the input ended first.
//
// A test file's name is any answer line, and the program creates it relative to the current
// directory. Inputs with a name that could reach outside the scratch folder (an absolute one,
// or one with a ".." step) are not run; every other name stays inside, since the program makes
// no folders and the scratch folder holds no links. Nor are inputs run that could ask for a
// test file of more than a megabyte or two (see harness/answer_lines.hpp).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "directions/directions_file.hpp"
#include "harness/answer_lines.hpp"
#include "harness/check.hpp"
#include "harness/program_runs.hpp"
#include "harness/test_file_model.hpp"

namespace {

using fuzz::require;

constexpr std::string_view kDirections = directions::kFileName;

struct Session {
    fuzz::ProgramRuns runs;
    std::string directions;  // the default directions file, as a first run writes it
    fuzz::DirectionLines direction_lines;

    Session() {
        // In the empty folder a first run writes the defaults; without answers it then stops
        // where the name of the test file is asked for.
        require(runs.run({}).status == 1, "a first run without answers does not end for its input");
        directions = runs.folder().read(kDirections);
        direction_lines = fuzz::direction_lines(directions);
    }
};

void check_test_file(const Session& session, const fuzz::ModelledTest& model, const fuzz::RunResult& result) {
    if (result.status > 1) return;  // the automatic stop: a full file system, say
    require(session.runs.folder().exists(model.name), "the answers made no test file");
    const std::string file = session.runs.folder().read(model.name);
    if (!model.whole) {
        require(file.starts_with(model.file), "the test file does not begin as its answers make it");
        return;
    }
    require(result.status == (model.ended ? 1 : 0),
            model.ended ? "the input ended before the test did, and the run ended normally"
                        : "the answers finish the test, and the run did not end normally");
    require(file == model.file, "the test file is not what its answers make");
}

}  // namespace

// NOLINTNEXTLINE(readability-identifier-naming): the name libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Session session;
    const std::string_view answers(reinterpret_cast<const char*>(data), size);
    const fuzz::NamesInAnswers names = fuzz::names_in(answers);
    if (names.may_leave_folder || fuzz::largest_asked(answers) > fuzz::kMostAsked) return -1;

    fuzz::RunSettings settings;
    if (const std::uint64_t hash = fuzz::hash_of(answers); hash % 4 != 0)
        settings.pieces = fuzz::pieces_for(hash, size);
    const fuzz::RunResult result = session.runs.run(answers, settings);
    fuzz::check_ending(result);
    if (const std::optional<fuzz::ModelledTest> model = fuzz::model_test_file(answers, session.direction_lines))
        check_test_file(session, *model, result);

    // The directions file is only written when the user chose it as the test file and agreed
    // to replace it.
    if (!names.directions_named)
        require(session.runs.folder().read(kDirections) == session.directions, "the directions file was changed");
    else
        session.runs.folder().write(kDirections, session.directions);
    session.runs.folder().clear_except(kDirections);
    return 0;
}
