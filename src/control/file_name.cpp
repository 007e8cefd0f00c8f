#include "control/file_name.hpp"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "console/file_kind.hpp"
#include "console/name_limit.hpp"
#include "console/same_file.hpp"
#include "console/text_file.hpp"
#include "control/output_plan.hpp"
#include "directions/directions_file.hpp"
#include "text/safe_text.hpp"

namespace control {
namespace {

// The files the run may write beside the test file: every planned output, and every backup
// NAME~ that writing one of them (or replacing the test file) may keep.
struct FilesBeside {
    std::vector<std::string> outputs;
    std::vector<std::string> backups;
};

FilesBeside files_beside(std::string_view name, const Settings& settings, TestFileBackup backup) {
    FilesBeside files;
    for (PlannedOutput& output : plan_outputs(name, settings)) files.outputs.push_back(std::move(output.name));
    if (backup == TestFileBackup::kept) files.backups.push_back(std::string(name) + '~');
    for (const std::string& output : files.outputs) files.backups.push_back(output + '~');
    return files;
}

// The checks against the answers file, the directions file and the question bank.
class Protected {
public:
    explicit Protected(const Settings& settings)
        : answers_file_(settings.answers_file ? std::string_view(*settings.answers_file) : ""),
          bank_(settings.import_bank ? std::string_view(*settings.import_bank) : "") {}

    bool is_answers_file(std::string_view file) const {
        return !answers_file_.empty() && console::same_file(file, answers_file_);
    }
    static bool is_directions_file(std::string_view file) { return console::same_file(file, directions::kFileName); }
    bool is_bank(std::string_view file) const { return !bank_.empty() && console::same_file(file, bank_); }

private:
    std::string_view answers_file_;
    std::string_view bank_;  // empty without --import
};

std::optional<NameRefusal> clash_of_output(std::string_view name, const Protected& kept,
                                           const std::vector<std::string>& outputs) {
    for (const std::string& output : outputs) {
        if (kept.is_answers_file(output))
            return NameRefusal{"A file written beside that test file would be the answers file.",
                               "would have the answers file written beside it",
                               {}};
        if (Protected::is_directions_file(output))
            return NameRefusal{"A file written beside that test file would be the directions file.",
                               "would have the directions file written beside it",
                               {}};
        if (kept.is_bank(output))
            return NameRefusal{"A file written beside that test file would be the question bank.",
                               "would have the question bank written beside it",
                               {}};
        if (console::same_file(output, name))
            return NameRefusal{"A file written beside that test file would be the test file itself.",
                               "would have a file of its own name written beside it",
                               {}};
    }
    return std::nullopt;
}

std::optional<NameRefusal> clash_of_backup(std::string_view name, const Protected& kept,
                                           const std::vector<std::string>& backups) {
    for (const std::string& backup : backups) {
        if (kept.is_answers_file(backup))
            return NameRefusal{"A backup kept beside that test file would be the answers file.",
                               "would have a backup kept beside it over the answers file",
                               {}};
        if (Protected::is_directions_file(backup))
            return NameRefusal{"A backup kept beside that test file would be the directions file.",
                               "would have a backup kept beside it over the directions file",
                               {}};
        if (kept.is_bank(backup))
            return NameRefusal{"A backup kept beside that test file would be the question bank.",
                               "would have a backup kept beside it over the question bank",
                               {}};
        if (console::same_file(backup, name))
            return NameRefusal{"A backup kept beside that test file would be the test file itself.",
                               "would have a backup of its own name kept beside it",
                               {}};
    }
    return std::nullopt;
}

// Every name is made from the test file's, in its folder: two equal names are one file.
std::optional<NameRefusal> clash_among(const FilesBeside& files) {
    std::set<std::string_view> seen;
    const auto twice = [&](const std::string& file) { return !seen.insert(file).second; };
    if (std::ranges::any_of(files.outputs, twice) || std::ranges::any_of(files.backups, twice))
        return NameRefusal{"Two files written beside that test file would have the same name.",
                           "would have two files of one name written beside it",
                           {}};
    return std::nullopt;
}

NameRefusal in_the_way(const std::string& file, console::FileKind kind) {
    const std::string shown = text::safe_text(file);
    if (kind == console::FileKind::folder)
        return NameRefusal{"A file written beside that test file would replace a folder: ",
                           "would have a file written beside it over the folder '" + shown + "'", file};
    return NameRefusal{"A file written beside that test file would replace what is not a file: ",
                       "would have a file written beside it over '" + shown + "', which is not a regular file", file};
}

// Where a file is to be written, a folder or anything but a regular file makes the write fail;
// so does a folder where a regular file is to be kept as NAME~.
std::optional<NameRefusal> thing_in_the_way(const std::vector<std::string>& outputs) {
    for (const std::string& output : outputs) {
        const console::FileKind kind = console::file_kind(output);
        if (kind == console::FileKind::folder || kind == console::FileKind::other) return in_the_way(output, kind);
        const std::string backup = output + '~';
        if (kind == console::FileKind::regular && console::file_kind(backup) == console::FileKind::folder)
            return in_the_way(backup, console::FileKind::folder);
    }
    return std::nullopt;
}

// The bytes the longest of the outputs' names needs in their folder: an output that replaces a
// regular file keeps it as NAME~ first, which needs one byte more.
std::size_t longest_output_name(const std::vector<std::string>& outputs) {
    std::size_t longest = 0;
    for (const std::string& output : outputs) {
        const std::size_t backup = console::is_regular_file(output) ? 1 : 0;
        longest = std::max(longest, console::last_part_size(output) + backup);
    }
    return longest;
}

// The outputs are written in the test file's folder, under names longer than its own.
std::optional<NameRefusal> too_long_refusal(std::string_view name, const std::vector<std::string>& outputs) {
    const std::size_t longest = longest_output_name(outputs);
    const std::size_t limit = console::name_limit_beside(name);
    if (longest <= limit) return std::nullopt;
    std::string sizes = "(";
    sizes += std::to_string(longest);
    sizes += " bytes, at most ";
    sizes += std::to_string(limit);
    sizes += ')';
    NameRefusal refusal{"That name is too long for the files written beside it ",
                        "would have a file written beside it whose name is too long ",
                        {}};
    refusal.screen_line += sizes;
    refusal.screen_line += '.';
    refusal.why += sizes;
    return refusal;
}

}  // namespace

std::optional<NameRefusal> refusal_of(std::string_view name, const Settings& settings, TestFileBackup backup) {
    // An empty name names no file.
    if (name.empty()) return NameRefusal{"The test file needs a name.", "is not a file name", {}};
    const Protected kept(settings);
    if (kept.is_answers_file(name))
        return NameRefusal{"The test file cannot be the answers file.", "is the answers file, not a test file", {}};
    if (Protected::is_directions_file(name))
        return NameRefusal{
            "The test file cannot be the directions file.", "is the directions file, not a test file", {}};
    if (kept.is_bank(name))
        return NameRefusal{"The test file cannot be the question bank.", "is the question bank, not a test file", {}};
    const FilesBeside files = files_beside(name, settings, backup);
    std::optional<NameRefusal> refusal = clash_of_output(name, kept, files.outputs);
    if (!refusal) refusal = clash_of_backup(name, kept, files.backups);
    if (!refusal) refusal = clash_among(files);
    if (!refusal) refusal = thing_in_the_way(files.outputs);
    if (!refusal) refusal = too_long_refusal(name, files.outputs);
    return refusal;
}

}  // namespace control
