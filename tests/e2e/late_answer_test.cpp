// A run that stops before the terminal has answered the program's start-up question still
// takes the answer: it waits for it a bounded time on the way out, so that nothing the program
// asked for reaches the shell that started it, and the terminal is left as it was found.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

#include "flow.hpp"
#include "harness/harness.hpp"
#include "support/case_name.hpp"

namespace {

enum class Stop { read_only_folder, missing_folder_in_answers, signal_at_once };

struct EarlyStop {
    const char* name;
    Stop stop;
    int answer_delay_ms;
};

void PrintTo(const EarlyStop& c, std::ostream* os) { *os << c.name; }

// The shell after the program: it shows the program's status, then, with its own mode set to
// take input as it comes, whatever reaches it within half a second, made visible (cat -v).
const std::string kShellAfter =
    "; echo \"[status $?]\"; stty -icanon -echo min 0 time 5; printf '[left:'; cat -v; echo ':left]'";

// The program with `args`, started from a shell on the session's terminal, through `wrapper`
// when there is one: a command that ends by running "$0" "$@".
std::vector<std::string> from_a_shell(const std::string& wrapper, const std::vector<std::string>& args) {
    std::vector<std::string> command = {"/bin/sh", "-c", wrapper + " \"$0\" \"$@\"" + kShellAfter, e2e::binary()};
    command.insert(command.end(), args.begin(), args.end());
    return command;
}

// A folder in which no file can be made: for root, whom permissions do not stop, the folder
// mounted again read-only in a mount namespace of the program's own.
std::string read_only_folder(const e2e::TempDir& dir) {
    if (geteuid() != 0) {
        EXPECT_EQ(chmod(dir.path().c_str(), 0555), 0);
        return "";
    }
    return "unshare -m --propagation private sh -c 'mount --bind . . && mount -o remount,bind,ro . && cd \"$PWD\" && "
           "exec \"$0\" \"$@\"'";
}

// Notes the program's process id in zuftest.pid before it starts.
const std::string kNotingItsPid = "sh -c 'echo $$ > zuftest.pid && exec \"$0\" \"$@\"'";

class QuestionOpenAtTheWayOut : public testing::TestWithParam<EarlyStop> {};

TEST_P(QuestionOpenAtTheWayOut, TakesTheAnswerBeforeTheShellCan) {
    const EarlyStop& c = GetParam();
    e2e::TempDir dir;
    e2e::SessionOptions options;
    options.answer_delay_ms = c.answer_delay_ms;
    switch (c.stop) {
        case Stop::read_only_folder: options.command = from_a_shell(read_only_folder(dir), {}); break;
        case Stop::missing_folder_in_answers:
            e2e::put_default_directions(dir);
            dir.write("bio.ans", "missing/bio.txt\n");
            options.command = from_a_shell("", {"--answers", "bio.ans"});
            break;
        case Stop::signal_at_once:
            e2e::put_default_directions(dir);
            options.command = from_a_shell(kNotingItsPid, {});
            break;
    }
    e2e::Session s(dir, options);
    if (c.stop == Stop::signal_at_once) {
        // As soon as the question is out, before the terminal has answered it.
        ASSERT_TRUE(s.wait_until([](const e2e::Session& x) { return x.output().find("\x1b[c") != std::string::npos; }));
        const pid_t program = std::stoi(dir.read("zuftest.pid"));
        ASSERT_EQ(kill(program, SIGTERM), 0);
    }
    ASSERT_TRUE(s.wait_for(":left]", 10000)) << s.screen();
    const std::string screen = s.screen();
    EXPECT_NE(s.output().find("\x1b[c"), std::string::npos) << "the question was not asked";
    // The stop each case is about: the directions file that cannot be made (read-only file
    // system for root, no permission otherwise), the test file in a missing folder, the signal.
    const int status = c.stop == Stop::read_only_folder            ? (geteuid() == 0 ? EROFS : EACCES)
                       : c.stop == Stop::missing_folder_in_answers ? ENOENT
                                                                   : 128 + SIGTERM;
    EXPECT_NE(screen.find("[status " + std::to_string(status) + "]"), std::string::npos) << screen;
    EXPECT_NE(screen.find("[left::left]"), std::string::npos) << "the terminal's answer reached the shell:\n" << screen;
    EXPECT_EQ(screen.find("1;2c"), std::string::npos) << screen;
    EXPECT_TRUE(s.cursor_visible());
}

INSTANTIATE_TEST_SUITE_P(
    Stops, QuestionOpenAtTheWayOut,
    testing::Values(EarlyStop{"ReadOnlyFolder", Stop::read_only_folder, 0},
                    EarlyStop{"ReadOnlyFolderAnswerLate", Stop::read_only_folder, 150},
                    EarlyStop{"AnswersFileNamesAMissingFolder", Stop::missing_folder_in_answers, 0},
                    EarlyStop{"AnswersFileNamesAMissingFolderAnswerLate", Stop::missing_folder_in_answers, 150},
                    EarlyStop{"SignalAnswerLate", Stop::signal_at_once, 150}),
    support::CaseName());

}  // namespace
