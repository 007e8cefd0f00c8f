// A file written beside the test file: made anew, an existing regular file kept as NAME~ first,
// and anything else of its name the automatic stop with the error's code.
#include "console/replace_file.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include "console/stop.hpp"
#include "support/temp_dir.hpp"

namespace {

TEST(ReplaceFile, KeepsAnExistingFileAsItsBackup) {
    const support::TempDir dir;
    const std::string name = dir.file("bio-key.txt");
    console::replace_file(name, "first\r\n");
    EXPECT_EQ(dir.read("bio-key.txt"), "first\r\n");
    EXPECT_FALSE(dir.exists("bio-key.txt~"));

    console::replace_file(name, "second\r\n");
    console::replace_file(name, "");
    EXPECT_EQ(dir.read("bio-key.txt"), "");
    EXPECT_EQ(dir.read("bio-key.txt~"), "second\r\n") << "the older backup is replaced";
}

// A link to a regular file is kept as the backup itself; the file it reaches is left alone.
TEST(ReplaceFile, KeepsALinkAndLeavesWhatItReaches) {
    const support::TempDir dir;
    dir.write("bio.ans", "answers\n");
    ASSERT_EQ(::symlink("bio.ans", dir.file("bio-key.txt").c_str()), 0);
    console::replace_file(dir.file("bio-key.txt"), "key\r\n");
    EXPECT_EQ(dir.read("bio-key.txt"), "key\r\n");
    EXPECT_EQ(dir.read("bio.ans"), "answers\n");
    EXPECT_EQ(dir.read("bio-key.txt~"), "answers\n");
}

std::set<std::string> entries(const support::TempDir& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.insert(entry.path().filename().string());
    return names;
}

int stop_code(const std::string& name, const std::string& bytes = "key\r\n") {
    try {
        console::replace_file(name, bytes);
    } catch (const console::Stop& stop) {
        EXPECT_EQ(stop.reason, console::Stop::Reason::io_error);
        return stop.error.code;
    }
    return 0;
}

TEST(ReplaceFile, ThatCannotBeWrittenIsTheAutomaticStop) {
    const support::TempDir dir;
    ASSERT_EQ(::mkdir(dir.file("folder").c_str(), 0755), 0);
    ASSERT_EQ(::symlink("nowhere", dir.file("dangling").c_str()), 0);
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0644), 0);
    ASSERT_EQ(::mkdir(dir.file("taken~").c_str(), 0755), 0);
    dir.write("taken", "old");
    EXPECT_EQ(stop_code(dir.file("folder")), EISDIR);
    EXPECT_EQ(stop_code(dir.file("dangling")), EEXIST);
    EXPECT_EQ(stop_code(dir.file("fifo")), EEXIST);
    EXPECT_EQ(stop_code(dir.file("missing/key.txt")), ENOENT);
    EXPECT_EQ(stop_code(dir.file("taken")), EISDIR) << "its backup's name is a folder";
    EXPECT_EQ(dir.read("taken"), "old");
    EXPECT_EQ(stop_code(std::string("a\0b", 3)), EINVAL);
    EXPECT_EQ(entries(dir), (std::set<std::string>{"dangling", "fifo", "folder", "taken", "taken~"}))
        << "a file written for a name that failed was left";
}

// A write that stores only part (here at a file size limit) never leaves part of a file under
// the name: the old file stays as it was, and what was written for the new one goes.
TEST(ReplaceFile, ThatFailsPartWayLeavesTheOldFileAndNothingElse) {
    const support::TempDir dir;
    dir.write("bio-key.txt", "the old key\r\n");
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limited = before;
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const int code = stop_code(dir.file("bio-key.txt"), std::string(10000, 'k'));
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
    EXPECT_EQ(code, console::kShortWrite);
    EXPECT_EQ(dir.read("bio-key.txt"), "the old key\r\n");
    EXPECT_EQ(entries(dir), std::set<std::string>{"bio-key.txt"});
}

}  // namespace
