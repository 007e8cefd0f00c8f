#pragma once
// What the test file must hold after a run on piped answers, worked out from the answers alone
// for the sections that are cheap to model: the header, the test directions, true/false,
// completion, short answer and essays (with their additions and answer lines). Multiple choice
// and matching are not modelled: once one is accepted, only what came before it is known.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace fuzz {

struct ModelledTest {
    std::string name;    // the test file
    std::string file;    // what it holds, or begins with when not `whole`
    bool whole = true;   // the model followed the run to its end
    bool ended = false;  // the input ended before the test did: the run's status is 1
};

// The seven direction lines, in the order of the offers after the header's.
using DirectionLines = std::array<std::string, 7>;

// Nothing when the first answer is no name the model takes: a plain name (letters, digits,
// '_', '-' and '.'), which the folder, cleared before each run, does not hold. A number with a
// base mark ($ff, %101, &17) ends what the model knows, as an accepted multiple-choice or
// matching section does.
std::optional<ModelledTest> model_test_file(std::string_view answers, const DirectionLines& directions);

// The direction lines of a directions file: its last seven lines.
DirectionLines direction_lines(std::string_view directions_file);

}  // namespace fuzz
