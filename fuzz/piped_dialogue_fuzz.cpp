// The whole program on piped answers: the fuzz input is standard input, the default directions
// file is in place, and each run must end with a proper status and its report, and leave the
// directions file as it was.
//
// A test file's name is any answer line, and the program creates it relative to the current
// directory. Inputs with a name that could reach outside the scratch folder (an absolute one,
// or one with a ".." step) are not run; every other name stays inside, since the program makes
// no folders and the scratch folder holds no links.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "directions/directions_file.hpp"
#include "harness/check.hpp"
#include "harness/program_runs.hpp"
#include "text/text.hpp"

namespace {

using fuzz::require;

constexpr std::string_view kDirections = directions::kFileName;

struct Session {
    fuzz::ProgramRuns runs;
    std::string directions;  // the default directions file, as a first run writes it

    Session() {
        // In the empty folder a first run writes the defaults; without answers it then stops
        // where the name of the test file is asked for.
        require(runs.run({}).status == 1, "a first run without answers does not end for its input");
        directions = runs.folder().read(kDirections);
    }
};

// A line as the program opens it when it is a file name: cut to a typed line, without the CR
// before its LF, and up to a NUL, where the system stops reading a name.
std::string_view name_in(std::string_view line) {
    const bool cut = line.size() > text::kTypedMax;
    if (cut) line = line.substr(0, text::kTypedMax);
    if (!cut && line.ends_with('\r')) line.remove_suffix(1);
    return line.substr(0, line.find('\0'));
}

// The steps of a name between its slashes.
template <class Step>
void for_each_step(std::string_view name, Step&& step) {
    for (;;) {
        const std::size_t slash = name.find('/');
        step(name.substr(0, slash));
        if (slash == std::string_view::npos) return;
        name.remove_prefix(slash + 1);
    }
}

bool may_leave_folder(std::string_view name) {
    bool up = false;
    for_each_step(name, [&](std::string_view step) { up = up || step == ".."; });
    return name.starts_with('/') || up;
}

// Whether the name, with its empty and "." steps left out, is the directions file's.
bool names_directions(std::string_view name) {
    int steps = 0;
    bool directions = false;
    for_each_step(name, [&](std::string_view step) {
        if (step.empty() || step == ".") return;
        ++steps;
        directions = step == kDirections;
    });
    return steps == 1 && directions;
}

}  // namespace

// NOLINTNEXTLINE(readability-identifier-naming): the name libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Session session;
    const std::string_view answers(reinterpret_cast<const char*>(data), size);

    // Only an answer to the name question is taken as a file name, but any line may be one.
    bool directions_named = false;
    for (std::string_view rest = answers; !rest.empty();) {
        const std::size_t end = rest.find('\n');
        const std::string_view name = name_in(rest.substr(0, end));
        if (may_leave_folder(name)) return -1;
        directions_named = directions_named || names_directions(name);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }

    const fuzz::RunResult result = session.runs.run(answers);
    fuzz::check_ending(result);
    // The directions file is only written when the user chose it as the test file and agreed
    // to replace it.
    if (!directions_named)
        require(session.runs.folder().read(kDirections) == session.directions, "the directions file was changed");
    else
        session.runs.folder().write(kDirections, session.directions);
    session.runs.folder().clear_except(kDirections);
    return 0;
}
