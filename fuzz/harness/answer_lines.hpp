#pragma once
// What the targets that run the whole program look for in their answers before a run: names
// that could reach outside the scratch folder, the directions file named, and inputs that ask
// for more than a run should write.
#include <cstdint>
#include <string_view>

namespace fuzz {

struct NamesInAnswers {
    bool may_leave_folder = false;  // an absolute name, or one with a ".." step
    bool directions_named = false;  // the directions file, in the folder
};

// An answer line as the program opens it when it is a file name: cut to a typed line, without
// the CR before its LF, up to a NUL (where the system stops reading a name).
std::string_view file_name_in(std::string_view line);

// Any answer line may be the test file's name: looks at every one, as the program would open
// it (cut to a typed line, without the CR before its LF, up to a NUL).
NamesInAnswers names_in(std::string_view answers);

// The most the number lines could ask for: for each line the largest number in it (a run of
// decimal digits, or of hex, binary or octal digits after '$', '%' or '&', taken up to 32768),
// summed over the lines. Essay answer lines are the only thing an input asks for without giving
// a line for each, at 71 bytes a line; a cap on this sum caps the test file.
std::uint64_t largest_asked(std::string_view answers);

// The cap the targets hold inputs to: a test file of about 7 MB at most.
inline constexpr std::uint64_t kMostAsked = 100000;

}  // namespace fuzz
