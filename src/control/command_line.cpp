/*
 * Serves the command lines that end without a dialogue, using a bare Terminal instead of a full
 * Console. A usage error wins over any other request; otherwise one text goes through show, whose
 * result becomes the exit status.
 */
#include "control/command_line.hpp"

#include <optional>
#include <string>
#include <string_view>

#include "console/io_error.hpp"
#include "console/messages.hpp"
#include "console/terminal.hpp"
#include "control/usage.hpp"

namespace control {
namespace {

// The text on standard output, or the failure reported as the way out does.
int show(console::Terminal& terminal, std::string_view text) {
    console::OutputBuffer buffer;
    buffer.put(text, [] {});
    const console::WriteOutcome outcome = terminal.write_output(buffer, console::Waiting::allowed);
    const std::optional<console::IoError> failed = console::failure_of_standard_output(outcome);
    if (!failed) return 0;
    // Standard output has just failed, so the message takes the other stream.
    terminal.write_error(console::io_error_message(*failed) + '\n', console::Waiting::allowed);
    return failed->code;
}

}  // namespace

int answer_without_run(const Options& options) {
    console::Terminal terminal;
    if (options.usage_error) {
        terminal.write_error(*options.usage_error + '\n' + std::string(console::kUsageHint) + '\n',
                             console::Waiting::allowed);
        return console::kUsageErrorStatus;
    }
    // The version is the fallback here, so the caller must have ruled out a real run first.
    return show(terminal, options.help ? help_text() : version_text());
}

}  // namespace control
