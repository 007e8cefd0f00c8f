// The files a run writes beside the test file, over many shapes of the test file's name: whole
// runs inside this process, with the files they leave compared afterwards. Whatever the name, a
// run either refuses it and asks again, or writes every output under a name of its own, apart
// from the test file, the answers file and the directions file, and keeps every file it
// replaces as NAME~ without that backup landing on any of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "control/settings.hpp"
#include "support/default_directions.hpp"
#include "support/dialogue_texts.hpp"
#include "support/in_process_run.hpp"
#include "support/temp_dir.hpp"

namespace {

const std::string kDirections = "change_directions.txt";
const std::string kFallback = "fallback.txt";  // the name given when the first is refused

// The folders a shape's name may stand in; they are made before each run.
const std::vector<std::string> kFolders = {"", "d.x/", "f.g.h/", "..d/"};

// Shapes of a file's own name: trailing, leading and several dots, no extension, names that end
// like an output's or a backup's.
std::vector<std::string> name_shapes() {
    std::vector<std::string> shapes = {
        "quiz",    "quiz.",  "quiz..", ".quiz",      "..quiz", ".quiz.", "a.b.c",     "a.b.",    "...",
        "q.txt",   "q.TXT",  "q.html", "q.gift",     "q.xml",  "q.txt~", "q.html~",   "q.gift~", "q-key.txt",
        "q-A.txt", "q-A",    "q.-A",   "q.-A-key",   "-",      "-key",   "q-",        "q~",      "x.y.z.txt",
        "q.-key",  "q..txt", ".html",  "q-key.html", "~",      ".~",     "q.html.txt"};
    // And some drawn from the characters that make names differ, the same every time.
    std::mt19937 draw(2027);
    const std::string alphabet = ".-~qAkh";
    for (int n = 0; n < 40; ++n) {
        std::string shape;
        const int size = 1 + static_cast<int>(draw() % 6);
        for (int i = 0; i < size; ++i) shape += alphabet[draw() % alphabet.size()];
        if (shape != "." && shape != "..") shapes.push_back(shape);  // those name folders
    }
    return shapes;
}

struct Options {
    const char* name;
    control::Settings settings;
    std::size_t outputs;  // how many files the run writes beside the test file
};

std::vector<Options> option_sets() {
    control::Settings all;
    all.key = true;
    all.html = true;
    all.gift = true;
    all.moodle_xml = true;
    all.versions = control::Settings::Versions{2, paper::Shuffle::all, 1};
    control::Settings pages;
    pages.html = true;
    control::Settings versions;
    versions.key = true;
    versions.versions = control::Settings::Versions{3, paper::Shuffle::all, 1};
    // all: key, A, A-key, B, B-key, a page beside each of those and the test file, two exports
    return {{"all", all, 5 + 6 + 2}, {"pages", pages, 1}, {"versions", versions, 7}};
}

std::string declined() {
    std::string in;
    for (int i = 0; i < 8; ++i) in += "n\n";
    return in + "\n";  // and the key at the farewell
}

// Every regular file under the folder, by its name there, with its bytes.
std::map<std::string, std::string> files_in(const support::TempDir& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
        if (!entry.is_regular_file()) continue;
        const std::string name = std::filesystem::relative(entry.path(), dir.path()).string();
        files[name] = dir.read(name);
    }
    return files;
}

// A folder with the directions and the shapes' folders, nothing else.
void prepare(const support::TempDir& dir) {
    support::put_default_directions(dir);
    for (const std::string& folder : kFolders)
        if (!folder.empty()) std::filesystem::create_directory(dir.file(folder));
}

// The name the run took: the one given, or the fallback after a refusal said so.
std::string taken_name(const support::TempDir& dir, const std::string& name, const support::Finished& run) {
    if (dir.exists(kFallback) && !dir.exists(name)) {
        EXPECT_NE(run.err.find("; asked again"), std::string::npos) << run.err;
        return kFallback;
    }
    return name;
}

struct FirstRun {
    std::string taken;
    std::map<std::string, std::string> files;  // the outputs and the test file
};

// A run in an empty folder: the name is taken or refused; taken, the test file stays empty and
// every output is a file of its own.
FirstRun first_run(const support::TempDir& dir, const std::string& name, const Options& options) {
    support::InProcessRuns runs;
    const support::Finished run = runs.run(dir, name + "\n" + kFallback + "\n" + declined(), options.settings);
    EXPECT_EQ(run.status, 0) << run.err;
    FirstRun first{taken_name(dir, name, run), files_in(dir)};
    EXPECT_EQ(first.files[kDirections], support::default_directions());
    first.files.erase(kDirections);
    EXPECT_EQ(first.files[first.taken], "") << "an output was written over the test file";
    for (const auto& [file, bytes] : first.files)
        EXPECT_FALSE(file.back() == '~' && first.files.contains(file.substr(0, file.size() - 1)))
            << file << ": a backup in a new folder";
    EXPECT_EQ(first.files.size(), 1 + options.outputs) << "two outputs shared a name";
    return first;
}

// The same run again over its own files, the test file replaced on a piped yes: each file is
// kept as its backup once, none over another.
void second_run(const support::TempDir& dir, const FirstRun& first, const Options& options) {
    support::InProcessRuns runs;
    const support::Finished run = runs.run(dir, first.taken + "\ny\n" + declined(), options.settings);
    EXPECT_EQ(run.status, 0) << run.err;
    std::map<std::string, std::string> now = files_in(dir);
    EXPECT_EQ(now[kDirections], support::default_directions());
    EXPECT_EQ(now[first.taken], "") << "a backup was kept over the test file";
    for (const auto& [file, bytes] : first.files) {
        ASSERT_TRUE(now.contains(file + "~")) << file << "~";
        EXPECT_EQ(now[file + "~"], bytes) << file << "~ does not hold what " << file << " held";
    }
    EXPECT_EQ(now.size(), 1 + 2 * first.files.size());
}

std::set<std::string> lines_of(const std::string& text) {
    std::set<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.insert(line);
    return lines;
}

// A run that records its answers in `answers_file`, one of the files the run writes or keeps:
// refused or not, the answers file holds nothing but answers, and the name taken first.
void run_with_answers_file(const support::TempDir& dir, const std::string& name, const std::string& answers_file,
                           const Options& options) {
    control::Settings settings = options.settings;
    settings.answers_file = answers_file;
    // A taken name is confirmed with a yes; refused, the yes is the next name, or "other.txt".
    const std::string confirm = dir.exists(name) ? "y\n" : "";
    const std::string input = name + "\n" + confirm + "other.txt\n" + declined();
    support::InProcessRuns runs;
    const support::Finished run = runs.run(dir, input, settings);
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_TRUE(dir.exists(answers_file));
    const std::string recorded = dir.read(answers_file);
    const std::string first_line = recorded.substr(0, recorded.find('\n'));
    EXPECT_NE(first_line, "") << "the answers file lost its lines";
    EXPECT_TRUE(dir.exists(first_line) && dir.read(first_line).empty()) << "'" << first_line << "' is no test file";
    const std::set<std::string> given = lines_of(input);
    for (const std::string& line : lines_of(recorded)) EXPECT_TRUE(given.contains(line)) << "recorded: " << line;
}

TEST(FilesBeside, NeverShareANameOrLandOnTheTestAnswersOrDirectionsFile) {
    for (const Options& options : option_sets()) {
        for (const std::string& folder : kFolders) {
            for (const std::string& shape : name_shapes()) {
                const std::string name = folder + shape;
                SCOPED_TRACE("'" + name + "' with " + options.name);
                support::TempDir dir;
                prepare(dir);
                const FirstRun first = first_run(dir, name, options);
                if (testing::Test::HasFailure()) return;
                second_run(dir, first, options);
                if (testing::Test::HasFailure()) return;
            }
        }
    }
}

// The answers file named as each file that a run with every option writes, or keeps as a
// backup when its files are there already.
TEST(FilesBeside, NeverReplaceTheAnswersFile) {
    const Options options = option_sets().front();
    for (const std::string shape : {"bio.txt", "quiz.", "q.html~", "a.b.", "q-A"}) {
        support::TempDir fresh;
        prepare(fresh);
        const FirstRun first = first_run(fresh, shape, options);
        // A page's backup would be that test file: it is refused; the others are taken.
        EXPECT_EQ(first.taken, shape == "q.html~" ? kFallback : shape);
        for (const auto& [file, bytes] : first.files) {
            std::string trace = "'";
            trace += shape;
            trace += "' recorded in '";
            trace += file;
            trace += '\'';
            SCOPED_TRACE(trace);
            {
                support::TempDir dir;  // the answers file would be written over
                prepare(dir);
                run_with_answers_file(dir, shape, file, options);
            }
            support::TempDir dir;  // the answers file would be written over by a backup
            prepare(dir);
            for (const auto& [other, content] : first.files) dir.write(other, content);
            run_with_answers_file(dir, shape, file + "~", options);
            if (testing::Test::HasFailure()) return;
        }
    }
}

}  // namespace
