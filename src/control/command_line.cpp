#include "control/command_line.hpp"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "console/io_error.hpp"
#include "console/terminal.hpp"
#include "control/usage.hpp"

namespace control {
namespace {

constexpr int kUsageStatus = 2;

// The text on standard output, or the failure reported as the way out does.
int show(console::Terminal& terminal, std::string_view text) {
    console::OutputBuffer buffer;
    buffer.put(text, [] {});
    const console::WriteOutcome outcome = terminal.write_output(buffer, console::Waiting::allowed);
    const std::optional<console::IoError> failed = console::failure_of(outcome, "cannot write to", "standard output");
    if (!failed) return 0;
    const std::string reason = failed->cause != 0 ? std::strerror(failed->cause) : "nothing was stored";
    terminal.write_error("zuftest: cannot write to 'standard output': " + reason + "\n", console::Waiting::allowed);
    return failed->code;
}

}  // namespace

int answer_without_run(const Options& options) {
    console::Terminal terminal;
    if (options.usage_error) {
        terminal.write_error(*options.usage_error + "\nTry 'zuftest --help'.\n", console::Waiting::allowed);
        return kUsageStatus;
    }
    return show(terminal, options.help ? help_text() : version_text());
}

}  // namespace control
