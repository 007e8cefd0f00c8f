// `make run`'s way of starting the program (scripts/run.sh, from a makefile as make runs it, on
// a terminal): Ctrl+C quits the program alone, and make reports no interrupt and ends with 0;
// the program's own statuses come through.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "harness/harness.hpp"

namespace {

const std::string kSourceDir = ZUFTEST_SOURCE_DIR;

e2e::SessionOptions make_run(const e2e::TempDir& dir, const std::string& args) {
    dir.write("Makefile",
              ".PHONY: run\nrun:\n\t@" + kSourceDir + "/scripts/run.sh run " + e2e::binary() + " " + args + "\n");
    e2e::SessionOptions options;
    options.command = {"make", "--no-print-directory", "-f", dir.file("Makefile"), "run"};
    return options;
}

TEST(MakeRun, CtrlCQuitsTheProgramWithoutMakeReportingAnInterrupt) {
    e2e::TempDir dir;
    std::filesystem::create_directories(dir.file("run"));
    dir.write("run/change_directions.txt", e2e::default_directions());
    e2e::Session session(dir, make_run(dir, ""));
    ASSERT_TRUE(session.wait_for("name the file where your test", 10000)) << session.screen();
    session.send("\x03");
    EXPECT_EQ(session.wait_exit(10000), 0) << session.screen();
    EXPECT_EQ(session.screen().find("Interrupt"), std::string::npos) << session.screen();
    EXPECT_EQ(session.screen().find("***"), std::string::npos) << session.screen();
}

TEST(MakeRun, PassesTheProgramsStatusOn) {
    e2e::TempDir dir;
    e2e::Session session(dir, make_run(dir, "--no-such-option"));
    EXPECT_NE(session.wait_exit(10000), 0) << session.screen();
}

}  // namespace
