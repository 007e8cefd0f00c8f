// A long answer typed in a terminal that reflows its lines when the window is resized (tmux):
// the prompt and the answer must stand once, laid out for the new width, with the cursor on the
// character it was on, and nothing of the old drawing left behind.
#include <gtest/gtest.h>
#include <sys/types.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "flow.hpp"
#include "harness/harness.hpp"
#include "support/case_name.hpp"

namespace {

// One tmux server of its own per test, so tests can run side by side. The program is the
// pane's own process.
class Tmux {
public:
    Tmux(const e2e::TempDir& dir, int cols, int rows)
        : socket_("zuftest-" + std::to_string(::getpid()) + "-" + std::to_string(next_id++)) {
        run("new-session -d -x " + std::to_string(cols) + " -y " + std::to_string(rows) + " -c '" + dir.path() +
            "' 'exec " + e2e::binary() + "'");
    }
    // The program first, by the pid tmux reports: it is the server's child, out of reach of the
    // test's process group, and after the hang-up that the server's end sends it, it could go on
    // unseen (under LeakSanitizer, spinning in its exit-time check).
    ~Tmux() {
        stop_program();
        run("kill-server");
    }
    Tmux(const Tmux&) = delete;
    Tmux& operator=(const Tmux&) = delete;

    void keys(const std::string& args) { run("send-keys " + args); }
    void literal(const std::string& text) { run("send-keys -l '" + text + "'"); }
    void resize(int cols) { run("resize-window -x " + std::to_string(cols)); }

    std::vector<std::string> rows() { return lines(run("capture-pane -p")); }
    std::pair<int, int> cursor() {
        int x = -1, y = -1;
        std::sscanf(run("display -p '#{cursor_x} #{cursor_y}'").c_str(), "%d %d", &x, &y);
        return {y, x};
    }

    // Waits until the pane's last non-blank rows are `expected`, with nothing but blank rows
    // after them, and the cursor at (row, col) counted from the first of them; returns what it
    // last saw otherwise.
    // With `whole`, the pane holds nothing else above them either: the screen is exactly them.
    std::string wait_for(const std::vector<std::string>& expected, std::pair<int, int> at, bool whole = false) {
        std::string seen;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            const std::vector<std::string> now = rows();
            const auto where = cursor();
            const int top = ends_with(now, expected);
            if (top >= 0 && (!whole || top == 0) && where == std::pair{top + at.first, at.second}) return "";
            seen = describe(now, where);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return seen;
    }

private:
    void stop_program() {
        const pid_t pid = static_cast<pid_t>(std::atoi(run("display -p '#{pane_pid}'").c_str()));
        if (pid <= 0 || !runs_the_program(pid)) return;
        ::kill(pid, SIGKILL);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (runs_the_program(pid) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Whether `pid` is (still) the program, and not an ended one or another that took its pid.
    static bool runs_the_program(pid_t pid) {
        std::error_code error;
        const std::filesystem::path program =
            std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
        return !error && program == std::filesystem::canonical(e2e::binary(), error);
    }

    // The row where `expected` begins when the screen's non-blank rows end with it, else -1.
    static int ends_with(const std::vector<std::string>& now, const std::vector<std::string>& expected) {
        std::size_t last = now.size();
        while (last > 0 && now[last - 1].empty()) --last;
        if (last < expected.size()) return -1;
        const std::size_t top = last - expected.size();
        for (std::size_t r = 0; r < expected.size(); ++r)
            if (now[top + r] != expected[r]) return -1;
        return static_cast<int>(top);
    }
    static std::string describe(const std::vector<std::string>& now, std::pair<int, int> at) {
        std::string text = "cursor at row " + std::to_string(at.first) + ", col " + std::to_string(at.second) + "\n";
        for (const std::string& row : now) text += "|" + row + "|\n";
        return text;
    }
    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> out;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            out.push_back(text.substr(start, end - start));
        return out;
    }
    std::string run(const std::string& command) {
        const std::string line = "tmux -f /dev/null -L " + socket_ + " " + command + " 2>/dev/null";
        std::string out;
        if (FILE* pipe = ::popen(line.c_str(), "r")) {
            std::array<char, 4096> buffer{};
            std::size_t n;
            while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
            ::pclose(pipe);
        }
        return out;
    }

    static inline int next_id = 0;
    std::string socket_;
};

std::vector<std::string> screen(int cols, const std::string& answer) {
    std::vector<std::string> rows;
    for (const std::string& line :
         {std::string("What would you like to name the file where your test will be saved?"),
          std::string("(For ease, you may want to save it in the format name.txt or name.doc)"), " > " + answer})
        for (const std::string& row : flow::wrapped(line, static_cast<std::size_t>(cols))) rows.push_back(row);
    // tmux drops the blanks at the end of a row when it reflows
    for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
    return rows;
}

TEST(ReflowingTerminal, KeepsOneDrawingOfTheLineThroughResizes) {
    e2e::TempDirWithDirections dir;
    Tmux tmux(dir, 80, 60);  // tall enough that the banner, reflowed, scrolls nothing away
    ASSERT_EQ(tmux.wait_for(screen(80, ""), {2, 3}), "");

    std::string answer;
    for (int i = 0; i < 200; ++i) answer += static_cast<char>('a' + i % 26);
    tmux.literal(answer);
    tmux.keys("Left Left Left");
    // " > " and 200 characters: the cursor on the 198th character, cell 200.
    ASSERT_EQ(tmux.wait_for(screen(80, answer), {2 + 200 / 80, 200 % 80}), "");

    tmux.resize(60);
    ASSERT_EQ(tmux.wait_for(screen(60, answer), {4 + 200 / 60, 200 % 60}), "");

    tmux.literal("X");  // typed inside the line: replaces the character under the cursor
    answer[197] = 'X';
    ASSERT_EQ(tmux.wait_for(screen(60, answer), {4 + 201 / 60, 201 % 60}), "");

    tmux.resize(100);
    ASSERT_EQ(tmux.wait_for(screen(100, answer), {2 + 201 / 100, 201 % 100}), "");

    tmux.keys("End BSpace Enter");
    answer.pop_back();
    ASSERT_EQ(tmux.wait_for({flow::offer(0), " >"}, {1, 3}), "");  // on a cleared screen
    for (int i = 0; i < 8; ++i) tmux.keys("n Enter");
    tmux.keys("q");
    EXPECT_TRUE(dir.exists(answer)) << "the test file takes the edited name";
}

// The header's first question, with a line typed: what a fresh drawing at `cols` shows.
std::vector<std::string> title_screen(int cols, const std::string& answer) {
    std::vector<std::string> rows;
    for (const std::string& line : {flow::offer(0), std::string(" > y"), std::string("Please insert the following"),
                                    "Title of course   > " + answer})
        for (const std::string& row : flow::wrapped(line, static_cast<std::size_t>(cols))) rows.push_back(row);
    for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
    return rows;
}

// Width changes while the course title is typed, in a window 80 columns wide: shrinking, growing
// back, several changes at once and a width below the prompt's. Each time the screen shows the
// question and the line once, as a fresh drawing at the last width, with the cursor at the end;
// and typing goes on there.
struct WidthChange {
    const char* name;
    std::size_t typed;
    std::vector<int> widths;  // one after another, each waited for unless the last
    bool at_once = false;     // the widths come without waiting between them
};

void PrintTo(const WidthChange& c, std::ostream* os) { *os << c.name; }

class TitleResized : public testing::TestWithParam<WidthChange> {};

TEST_P(TitleResized, ShowsTheQuestionAndTheLineOnce) {
    const WidthChange& c = GetParam();
    e2e::TempDirWithDirections dir;
    Tmux tmux(dir, 80, 40);
    ASSERT_EQ(tmux.wait_for(screen(80, ""), {2, 3}), "");
    tmux.literal("t.txt");
    tmux.keys("Enter");
    ASSERT_EQ(tmux.wait_for({flow::offer(0), " >"}, {1, 3}, true), "");
    tmux.keys("y Enter");
    std::string answer;
    for (std::size_t i = 0; i < c.typed; ++i) answer += static_cast<char>('a' + i % 26);
    tmux.literal(answer);
    // The cursor after the line: " > y" and the rest above, then "Title of course   > " (20
    // columns) and the line.
    const auto end_at = [](int cols, const std::string& line) {
        int above = 0;
        for (const std::string& text :
             {flow::offer(0), std::string(" > y"), std::string("Please insert the following")})
            above += static_cast<int>(flow::wrapped(text, static_cast<std::size_t>(cols)).size());
        const int end = 20 + static_cast<int>(line.size());
        return std::pair{above + end / cols, end % cols};
    };
    ASSERT_EQ(tmux.wait_for(title_screen(80, answer), end_at(80, answer), true), "");

    for (std::size_t i = 0; i < c.widths.size(); ++i) {
        const int cols = c.widths[i];
        tmux.resize(cols);
        if (c.at_once && i + 1 < c.widths.size()) continue;
        ASSERT_EQ(tmux.wait_for(title_screen(cols, answer), end_at(cols, answer), true), "") << "at " << cols;
    }
    tmux.literal("Z");
    answer += 'Z';
    const int cols = c.widths.back();
    ASSERT_EQ(tmux.wait_for(title_screen(cols, answer), end_at(cols, answer), true), "") << "typed at " << cols;
}

INSTANTIATE_TEST_SUITE_P(Widths, TitleResized,
                         testing::Values(WidthChange{"LongLineToHalf", 151, {40}},
                                         WidthChange{"ShortLineNarrowAndBack", 57, {26, 80}},
                                         WidthChange{"SeveralAtOnce", 120, {50, 30, 90, 33}, true},
                                         WidthChange{"BelowThePromptsWidth", 30, {12, 7, 80}},
                                         WidthChange{"WiderThanEver", 100, {150, 61}}),
                         support::CaseName());

}  // namespace
