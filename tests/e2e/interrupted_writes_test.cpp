// Runs stopped at every write they make (a signal sent by strace as the write is entered, or a
// write that a signal ended before it stored anything) and runs on a full disk: every answer
// reaches the answers file once, the answers file and the test file are whole before any file
// built from them is written, and every file written beside the test file holds its old bytes
// or its new ones, never part of them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "flow.hpp"
#include "harness/harness.hpp"

namespace {

const std::string kAnswers = "bio.ans";
const std::string kInput = "in.ans";

// Whether a program of that name can be started, as the shell finds it.
bool installed(const std::string& program) {
    const std::string command = "command -v " + program + " > /dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// A shell command that runs the program on `kInput` as its standard input, a regular file, so
// that the answers come faster than they are read.
std::string program_on_input(const std::vector<std::string>& args) {
    std::string command = "'";
    command += e2e::binary();
    command += "'";
    for (const std::string& arg : args) {
        command += ' ';
        command += arg;
    }
    command += " < ";
    command += kInput;
    command += " > /dev/null 2> err.txt";
    return command;
}

// `command` under strace, which sends `signal` when the write system call is entered for the
// `nth` time; with `store_nothing` that write then fails with EINTR, as a write a signal ended
// before it stored anything does.
e2e::Finished run_stopped_at_write(const e2e::TempDir& dir, const std::string& command, int nth,
                                   const std::string& signal, bool store_nothing) {
    // LeakSanitizer cannot look for leaks under a tracer: a sanitizer build looks for none here.
    std::string strace =
        "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" exec strace -qq -o /dev/null "
        "-e trace=write -e inject=write:";
    if (store_nothing) strace += "error=EINTR:";
    strace += "signal=";
    strace += signal;
    strace += ":when=";
    strace += std::to_string(nth);
    return e2e::run_command(dir, {"/bin/sh", "-c", strace + " " + command});
}

// The file's bytes, or "(missing)" when it cannot be read.
std::string read_file(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return "(missing)";
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << bytes;
    ASSERT_TRUE(f.good()) << "cannot write " << path;
}

std::set<std::string> entries(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// ---------------------------------------------------------------------------------------------
// The answers file, stopped at each of its writes.

// Seven pages of true/false statements: the answers file is handed over in several pieces, all
// of them at the end, as the input never makes the program wait.
std::string true_false_answers() {
    std::string answers = "t.txt\nn\nn\ny\n";
    for (int i = 1; answers.size() < 28000; ++i)
        answers += "Statement number " + std::to_string(i) + " about cells and water\ny\n";
    return answers + "The last statement\nn\n" + flow::decline_from(3);
}

TEST(AnswersFileHandOver, StoppedAtAnyWriteHoldsEveryAnswerOnce) {
    if (!installed("strace")) GTEST_SKIP() << "strace is not installed (scripts/ensure-packages.sh installs it)";
    const std::string answers = true_false_answers();
    for (const bool store_nothing : {false, true}) {
        bool reached_the_end = false;
        for (int nth = 1; nth <= 100 && !reached_the_end; ++nth) {
            SCOPED_TRACE((store_nothing ? "EINTR at write " : "signal at write ") + std::to_string(nth));
            e2e::TempDir dir;
            e2e::put_default_directions(dir);
            dir.write(kInput, answers);
            const e2e::Finished run =
                run_stopped_at_write(dir, program_on_input({"--answers", kAnswers}), nth, "SIGTERM", store_nothing);
            ASSERT_TRUE(run.status == 0 || run.status == 128 + SIGTERM) << run.status << " " << dir.read("err.txt");
            reached_the_end = run.status == 0;
            const std::string stored = dir.read(kAnswers);
            EXPECT_TRUE(stored == answers) << "the answers file is not the input: " << stored.size() << " bytes of "
                                           << answers.size() << (answers.starts_with(stored) ? ", a part" : "");
        }
        EXPECT_TRUE(reached_the_end) << "a run was stopped at every one of 100 writes";
    }
}

// ---------------------------------------------------------------------------------------------
// The outputs, stopped at each write and on a full disk.

const std::vector<std::string> kOutputArgs = {"--answers", kAnswers, "--key",  "--versions", "2",
                                              "--seed",    "61",     "--html", "--gift",     "--moodle-xml"};
const std::string kTestFile = "biology.txt";

std::string example(const std::string& name) {
    return read_file(std::string(ZUFTEST_SOURCE_DIR) + "/examples/" + name);
}

// What a run with every output gives where nothing stops it: each file's name and bytes.
struct Outputs {
    std::string input = example("biology-with-key.ans");
    std::map<std::string, std::string> files;  // by name: the test file and every output

    Outputs() {
        e2e::TempDir dir;
        e2e::put_default_directions(dir);
        const std::set<std::string> before = entries(dir.path());
        dir.write(kInput, input);
        const e2e::Finished run = e2e::run_command(dir, {"/bin/sh", "-c", program_on_input(kOutputArgs)});
        EXPECT_EQ(run.status, 0) << dir.read("err.txt");
        for (const std::string& name : entries(dir.path()))
            if (!before.contains(name) && name != kInput && name != kAnswers && name != "err.txt")
                files[name] = dir.read(name);
    }

    // Every output (not the test file), with "old" bytes of its own before the run.
    void put_old_outputs(const std::string& folder) const {
        for (const auto& [name, bytes] : files)
            if (name != kTestFile) write_file(folder + "/" + name, old_bytes(name));
    }
    static std::string old_bytes(const std::string& name) { return "the old " + name + "\n"; }
};

const Outputs& outputs() {
    static const Outputs kMade;
    return kMade;
}

// What `folder` holds after a run that may have been stopped anywhere: each output whole, old
// or new (the old one kept as NAME~ when the new one stands, or when the new one was about to
// take its place); nothing built from the answers before the answers file and the test file
// were whole. True when every output is new.
bool check_outputs(const std::string& folder, bool leftovers_allowed) {
    const auto read = [&](const std::string& name) { return read_file(folder + "/" + name); };
    const auto exists = [&](const std::string& name) { return std::filesystem::exists(folder + "/" + name); };
    std::set<std::string> expected = {flow::kDirections, kInput, kAnswers, kTestFile, "err.txt"};
    bool any_new = false;
    bool all_new = true;
    for (const auto& [name, bytes] : outputs().files) {
        if (name == kTestFile) continue;
        SCOPED_TRACE(name);
        expected.insert({name, name + "~"});
        const std::string old = Outputs::old_bytes(name);
        if (!exists(name)) {
            EXPECT_EQ(read(name + "~"), old) << "neither the old file nor the new one";
            all_new = false;
            continue;
        }
        const std::string now = read(name);
        if (now == old) {
            all_new = false;
            continue;
        }
        EXPECT_TRUE(now == bytes) << "neither the old file nor the new one: " << now.size() << " bytes of "
                                  << bytes.size();
        EXPECT_EQ(read(name + "~"), old) << "the old file was not kept";
        any_new = true;
    }
    const std::string answers = exists(kAnswers) ? read(kAnswers) : "";  // none yet: killed at once
    EXPECT_TRUE(outputs().input.starts_with(answers) && (answers.empty() || answers.ends_with('\n')))
        << "the answers file holds more than whole answers, once each";
    if (any_new) {
        EXPECT_TRUE(read(kAnswers) == outputs().input) << "an output was written before the answers file was whole";
        EXPECT_TRUE(read(kTestFile) == outputs().files.at(kTestFile))
            << "an output was written before the test file was whole";
    }
    if (!leftovers_allowed) {
        for (const std::string& name : entries(folder)) EXPECT_TRUE(expected.contains(name)) << name << " was left";
    }
    return all_new;
}

// A folder ready for a run: the directions, the input, and every output's old bytes.
void prepare(const e2e::TempDir& dir) {
    e2e::put_default_directions(dir);
    dir.write(kInput, outputs().input);
    outputs().put_old_outputs(dir.path());
}

TEST(OutputsStopped, AtAnyWriteLeaveEveryFileWholeAndTheAnswersFirst) {
    if (!installed("strace")) GTEST_SKIP() << "strace is not installed (scripts/ensure-packages.sh installs it)";
    for (const std::string signal : {"SIGKILL", "SIGTERM"}) {
        bool reached_the_end = false;
        for (int nth = 1; nth <= 200 && !reached_the_end; ++nth) {
            SCOPED_TRACE(signal + " at write " + std::to_string(nth));
            e2e::TempDir dir;
            prepare(dir);
            const e2e::Finished run = run_stopped_at_write(dir, program_on_input(kOutputArgs), nth, signal, false);
            const int stopped = 128 + (signal == "SIGKILL" ? SIGKILL : SIGTERM);
            ASSERT_TRUE(run.status == 0 || run.status == stopped) << run.status << " " << dir.read("err.txt");
            reached_the_end = check_outputs(dir.path(), signal == "SIGKILL") && run.status == 0;
        }
        EXPECT_TRUE(reached_the_end) << "a run was stopped at every one of 200 writes";
    }
}

// `ulimit -f`: no file may grow past the limit, so the write that would is cut short or fails.
TEST(OutputsOnAFullDisk, FileSizeLimitLeavesEveryFileWhole) {
    bool reached_the_end = false;
    for (int blocks = 1; blocks <= 400 && !reached_the_end; ++blocks) {
        SCOPED_TRACE("ulimit -f " + std::to_string(blocks));
        e2e::TempDir dir;
        prepare(dir);
        const e2e::Finished run = e2e::run_command(
            dir, {"/bin/sh", "-c", "ulimit -f " + std::to_string(blocks) + " && " + program_on_input(kOutputArgs)});
        ASSERT_TRUE(run.status == 0 || run.status == EFBIG || run.status == 101)
            << run.status << " " << dir.read("err.txt");
        reached_the_end = check_outputs(dir.path(), false) && run.status == 0;
    }
    EXPECT_TRUE(reached_the_end) << "no limit let the run write everything";
}

// A file system of a few pages, on a mount of the run's own (root only; skipped elsewhere).
TEST(OutputsOnAFullDisk, SmallFileSystemLeavesEveryFileWhole) {
    if (geteuid() != 0 || !installed("unshare")) GTEST_SKIP() << "mounting a small file system needs root and unshare";
    bool reached_the_end = false;
    for (int pages = 1; pages <= 64 && !reached_the_end; ++pages) {
        SCOPED_TRACE(std::to_string(pages) + " pages");
        e2e::TempDir dir;
        prepare(dir);
        const std::string disk = dir.file("disk");
        const std::string after = dir.file("after");
        std::filesystem::create_directory(disk);
        std::filesystem::create_directory(after);
        // The folder's files are copied onto the small file system, the program runs there,
        // and what it left is copied back out before the mount goes with its namespace.
        const std::string script =
            "mount -t tmpfs -o size=" + std::to_string(pages * 4) + "k tmpfs disk || exit 99; " +
            "for f in *; do [ -f \"$f\" ] && { cp \"$f\" disk/ || exit 98; }; done; cd disk && " +
            program_on_input(kOutputArgs) + "; status=$?; cp -a . ../after/ && exit $status";
        const e2e::Finished run =
            e2e::run_command(dir, {"unshare", "-m", "--propagation", "private", "/bin/sh", "-c", script});
        if (run.status == 98) continue;  // too small for the files that are there before the run
        ASSERT_NE(run.status, 99) << "no file system could be mounted: " << run.err;
        ASSERT_TRUE(run.status == 0 || run.status == ENOSPC || run.status == 101) << run.status << " " << run.err;
        reached_the_end = check_outputs(after, false) && run.status == 0;
    }
    EXPECT_TRUE(reached_the_end) << "no size let the run write everything";
}

}  // namespace
