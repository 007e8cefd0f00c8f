// The shells' completions (completions/): they offer every option that --help shows and no other,
// each taking a value where the option does, and real bash (with bash-completion), fish and zsh
// read them. A shell that is not installed skips its part with a line saying so.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "harness/harness.hpp"

namespace {

const std::string kCompletions = std::string(ZUFTEST_SOURCE_DIR) + "/completions/";
constexpr const char* kBashCompletion = "/usr/share/bash-completion/bash_completion";

// Each long option, true where it takes a value.
using OptionTable = std::map<std::string, bool>;

std::string read_file(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    EXPECT_TRUE(f) << "cannot read " << path;
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

OptionTable matches(const std::string& text, const std::regex& pattern, bool (*takes_value)(const std::smatch&)) {
    OptionTable options;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        options[(*it)[1].str()] = takes_value(*it);
    return options;
}

// The options of --help: "  -a, --answers=FILE", "      --gift", and "also spelled --colour".
OptionTable help_options() {
    e2e::TempDir dir;
    const e2e::Finished help = e2e::run_command(dir, {e2e::binary(), "--help"});
    EXPECT_EQ(help.status, 0);
    const std::string options = help.out.substr(0, help.out.find("\nEditing keys:"));
    OptionTable table = matches(options, std::regex(R"(\n(?:  -\w,)? +--([a-z-]+)(=[A-Z]+)?)"),
                                [](const std::smatch& m) { return m[2].matched; });
    for (const auto& [alias, value] :
         matches(options, std::regex(R"(also spelled\s+--([a-z-]+))"), [](const std::smatch&) { return false; }))
        table[alias] = table.at("color");
    return table;
}

e2e::Finished shell(const std::vector<std::string>& command) {
    e2e::TempDir dir;
    return e2e::run_command(dir, command, {}, 20000);
}

bool installed(const std::string& program) { return shell({"sh", "-c", "command -v " + program}).status == 0; }

// The words of bash's option list, compgen -W '...'.
std::string bash_option_words() {
    const std::string script = read_file(kCompletions + "zuftest.bash");
    const std::size_t start = script.find("compgen -W '-");
    const std::size_t end = script.find('\'', start + 12);
    return script.substr(start + 11, end - start - 11);
}

bool has_equals(const std::smatch& m) { return m[2].length() > 0; }

TEST(Completions, OfferEveryOptionOfTheHelpAndNoOther) {
    const OptionTable help = help_options();
    ASSERT_GT(help.size(), 10U);
    EXPECT_EQ(matches(bash_option_words(), std::regex(R"(--([a-z-]+)(=?))"), has_equals), help) << "bash";
    EXPECT_EQ(matches(read_file(kCompletions + "_zuftest"), std::regex(R"(--([a-z-]+)(=?)[\[}'])"), has_equals), help)
        << "zsh";
    EXPECT_EQ(matches(read_file(kCompletions + "zuftest.fish"), std::regex(R"(-l ([a-z-]+)( -[rx])?)"),
                      [](const std::smatch& m) { return m[2].matched; }),
              help)
        << "fish";
}

// The lines of `text`, sorted, each cut at its first tab (fish puts a description there).
std::vector<std::string> offered_words(const std::string& text) {
    std::vector<std::string> words;
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = text.substr(start, end - start);
        words.push_back(line.substr(0, line.find('\t')));
    }
    std::sort(words.begin(), words.end());
    return words;
}

// What bash offers at the end of `line`, as its completion would on Tab.
std::string bash_offers(const std::string& line, const e2e::TempDir& dir) {
    const std::string script = std::string("source ") + kBashCompletion + "; source " + kCompletions +
                               "zuftest.bash; COMP_LINE=\"$1\"; COMP_POINT=${#COMP_LINE}; "
                               "_get_comp_words_by_ref -n =: cur; "
                               "COMP_WORDS=($COMP_LINE); [[ $COMP_LINE == *' ' ]] && COMP_WORDS+=(''); "
                               "COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _zuftest; printf '%s\\n' \"${COMPREPLY[@]}\"";
    const e2e::Finished run = e2e::run_command(dir, {"bash", "-c", script, "bash", line}, {}, 20000);
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
}

struct Offer {
    const char* line;
    const char* offered;
};

const Offer kOffers[] = {
    {"zuftest --pa", "--paper=\n"},
    {"zuftest --la", "--large-print\n"},
    {"zuftest --color ", "auto\nalways\nnever\n"},
    {"zuftest --shuffle ", "items\nanswers\nall\n"},
    {"zuftest --paper ", "a4\nletter\n"},
    {"zuftest -a bio", "bio.ans\n"},
};

TEST(Completions, BashOffersOptionsValuesAndFiles) {
    if (!std::filesystem::exists(kBashCompletion)) GTEST_SKIP() << "bash-completion is not installed";
    e2e::TempDir dir;
    dir.write("bio.ans", "");
    for (const Offer& offer : kOffers)
        EXPECT_EQ(offered_words(bash_offers(offer.line, dir)), offered_words(offer.offered)) << offer.line;
}

TEST(Completions, FishOffersOptionsValuesAndFiles) {
    if (!installed("fish")) GTEST_SKIP() << "fish is not installed";
    e2e::TempDir dir;
    dir.write("bio.ans", "");
    for (const Offer& offer : kOffers) {
        const std::string script = "source " + kCompletions + "zuftest.fish; complete -C '" + offer.line + "'";
        const e2e::Finished run = e2e::run_command(dir, {"fish", "-N", "-c", script}, {}, 20000);
        EXPECT_EQ(run.status, 0) << run.err;
        // fish offers an option that takes a value without its '=' (a space or '=' may follow).
        std::string want = offer.offered;
        if (want == "--paper=\n") want = "--paper\n";
        EXPECT_EQ(offered_words(run.out), offered_words(want)) << offer.line << "\n" << run.out;
    }
}

TEST(Completions, ZshReadsItsCompletion) {
    if (!installed("zsh")) GTEST_SKIP() << "zsh is not installed";
    const e2e::Finished parsed = shell({"zsh", "-n", kCompletions + "_zuftest"});
    EXPECT_EQ(parsed.status, 0) << parsed.err;
    // compinit finds it on the function path and binds it to the program.
    const e2e::Finished bound = shell({"zsh", "-fc",
                                       "fpath=(" + kCompletions +
                                           " $fpath); autoload -U compinit; "
                                           "compinit -u -D; print -r -- ${_comps[zuftest]}"});
    EXPECT_EQ(bound.status, 0) << bound.err;
    EXPECT_EQ(bound.out, "_zuftest\n");
}

}  // namespace
