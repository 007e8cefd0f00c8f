#include "control/explain.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/capture_file.hpp"
#include "console/console.hpp"
#include "console/io_error.hpp"
#include "console/messages.hpp"
#include "console/new_file.hpp"
#include "console/piped_line.hpp"
#include "console/private_folder.hpp"
#include "console/stop.hpp"
#include "console/terminal.hpp"
#include "console/whole_file.hpp"
#include "control/program_flow.hpp"
#include "control/settings.hpp"
#include "control/shown_question.hpp"
#include "directions/directions_file.hpp"
#include "text/safe_text.hpp"

namespace control {
namespace {

constexpr int kInputEndedStatus = 1;  // the status of a run whose input ended first

// Bytes in memory, read as an input buffer is (see cut_piped_line).
class MemoryBytes {
public:
    explicit MemoryBytes(std::string_view bytes) : bytes_(bytes) {}
    std::string_view pending() const { return bytes_; }
    void consume(std::size_t n) { bytes_.remove_prefix(n); }

private:
    std::string_view bytes_;
};

// The lines of an answers file, cut as the run cuts them.
std::vector<std::string> answer_lines(std::string_view bytes) {
    std::vector<std::string> lines;
    MemoryBytes unread(bytes);
    while (const std::optional<console::PipedLine> line = console::cut_piped_line(unread, [] { return false; }))
        lines.emplace_back(line->text.view());
    return lines;
}

// The file's bytes with its first line, the test file's name, kept to its last part, so that
// the test file is made in the private folder whatever folder the name points to.
std::string kept_in_the_folder(std::string_view bytes) {
    const std::size_t end = bytes.find('\n');
    const std::string_view first = bytes.substr(0, end);
    const std::size_t slash = first.rfind('/');
    if (slash == std::string_view::npos || slash + 1 == first.size()) return std::string(bytes);
    return std::string(first.substr(slash + 1)) + std::string(bytes.substr(first.size()));
}

// "bio.ans" for "../examples/bio.ans": the copy's name in the private folder.
std::string last_part(std::string_view name) {
    while (name.size() > 1 && name.ends_with('/')) name.remove_suffix(1);
    const std::size_t slash = name.rfind('/');
    const std::string_view part = slash == std::string_view::npos ? name : name.substr(slash + 1);
    return part.empty() || part == "." || part == ".." || part == "/" ? std::string("answers") : std::string(part);
}

// What became of one line of the file.
struct LineReport {
    bool used = false;
    std::string question;  // what the screen asked for it
    std::string refusals;  // the run's reports on it, without their "zuftest: FILE line N: "
};

// The run, watched: the question before each line replayed, and the reports after it.
class Watch final : public RunWatcher {
public:
    Watch(console::Console& console, console::CaptureFile& screen, console::CaptureFile& errors,
          std::string_view answers_name, std::size_t lines)
        : console_(console), screen_(screen), errors_(errors), answers_name_(answers_name), reports_(lines) {
        console.keyboard().watch_replays([this](std::uint64_t number) { before_line(number); });
    }

    void title_drawn() override {
        console_.screen().flush();
        screen_.take();  // the title screen asks nothing
    }
    void key_part_begins() override { key_from_ = used_; }

    // After the run: what it asked last that no line answered, and its closing lines that
    // are no report on a line.
    struct Ending {
        std::string question;
        std::string lines;
    };
    Ending finish() {
        Ending ending;
        ending.question = question_now().text;
        ending.lines = take_reports();
        return ending;
    }

    const std::vector<LineReport>& reports() const { return reports_; }
    std::size_t used() const { return used_; }
    // How many lines came before the key part, if it began.
    std::optional<std::size_t> key_from() const { return key_from_; }

private:
    void before_line(std::uint64_t number) {
        const ShownQuestion shown = question_now();
        const std::string others = take_reports();
        if (number == 0 || number > reports_.size()) return;
        LineReport& report = reports_[number - 1];
        report.used = true;
        const bool asked_again = !shown.after_a_prompt && last_ != nullptr && !last_->refusals.empty();
        report.question =
            asked_again || shown.text.empty() ? (last_ != nullptr ? last_->question : std::string()) : shown.text;
        if (!others.empty()) report.refusals = others;
        last_ = &report;
        used_ = number;
    }

    // What the screen asked since the line before, whose echo starts it.
    ShownQuestion question_now() {
        console_.screen().flush();
        std::string shown = screen_.take();
        if (last_ != nullptr) {
            const std::size_t echo_end = shown.find('\n');
            shown.erase(0, echo_end == std::string::npos ? shown.size() : echo_end + 1);
        }
        return question_shown(shown);
    }

    // The reports on the line before go to its record; the others are returned.
    std::string take_reports() {
        const std::string written = errors_.take();
        std::string others;
        const std::string prefix = line_prefix(used_);
        const std::string next_prefix = line_prefix(used_ + 1);
        for (std::size_t start = 0; start < written.size();) {
            const std::size_t end = written.find('\n', start);
            const std::string_view line =
                std::string_view(written).substr(start, end == std::string::npos ? std::string::npos : end - start);
            start = end == std::string::npos ? written.size() : end + 1;
            if (last_ != nullptr && line.starts_with(prefix)) {
                add_report(*last_, line.substr(prefix.size()));
            } else if (used_ < reports_.size() && line.starts_with(next_prefix)) {
                // The file's last line, cut short when a run was stopped, is never replayed.
                add_report(reports_[used_], line.substr(next_prefix.size()));
            } else {
                others += line;
                others += '\n';
            }
        }
        return others;
    }

    // "zuftest: bio.ans line 17: ", as the run's reports on line 17 begin.
    std::string line_prefix(std::size_t number) const {
        return console::message(text::safe_text(answers_name_)) + " line " + std::to_string(number) + ": ";
    }
    static void add_report(LineReport& report, std::string_view line) {
        if (!report.refusals.empty()) report.refusals += "; ";
        report.refusals += line;
    }

    console::Console& console_;
    console::CaptureFile& screen_;
    console::CaptureFile& errors_;
    std::string answers_name_;
    std::vector<LineReport> reports_;
    LineReport* last_ = nullptr;  // the line replayed last
    std::size_t used_ = 0;        // its number
    std::optional<std::size_t> key_from_;
};

// The run's outcome, as the listing needs it.
struct Outcome {
    int status = 0;
    std::vector<LineReport> reports;
    std::size_t used = 0;
    std::optional<std::size_t> key_from;
    Watch::Ending ending;
};

// The failure of a step before the run, as the way out would report it.
struct SetUpFailure {
    std::string line;
    int code = 0;
};

console::ConsoleSettings plain_console() {
    console::ConsoleSettings settings;
    settings.colour = console::ColourChoice::never;
    settings.no_color = true;
    settings.dumb = true;
    return settings;
}

// The run of the copy `answers_name` in the current folder (the private one's "run").
Outcome replay(console::PrivateFolder& folder, std::string_view answers_name, std::size_t lines,
               std::optional<SetUpFailure>& failure) {
    console::CaptureFile input;
    console::CaptureFile screen;
    console::CaptureFile errors;
    for (auto [capture, name] : {std::pair{&input, "input"}, {&screen, "screen"}, {&errors, "errors"}}) {
        const std::string path = folder.path_of(name);
        if (const std::optional<std::string> why = capture->make(path)) {
            failure = SetUpFailure{console::file_message("cannot make", path, *why), 1};
            return {};
        }
    }
    Settings settings;
    settings.answers_file = std::string(answers_name);
    settings.key = true;
    settings.colour = console::ColourChoice::never;
    console::Console console(console::Streams{input.descriptor(), screen.descriptor(), errors.descriptor()},
                             plain_console());
    Watch watch(console, screen, errors, answers_name, lines);
    Outcome outcome;
    outcome.status = run(console, settings, &watch);
    outcome.ending = watch.finish();
    outcome.reports = watch.reports();
    outcome.used = watch.used();
    outcome.key_from = watch.key_from();
    return outcome;
}

// The private folder with the copy and the default directions in its "run" folder, entered.
std::optional<SetUpFailure> set_up(console::PrivateFolder& folder, std::string_view copy_name, std::string_view bytes) {
    if (std::optional<console::PrivateFolder::Failure> failed = folder.make())
        return SetUpFailure{std::move(failed->line), failed->code};
    if (std::optional<console::PrivateFolder::Failure> failed = folder.enter("run"))
        return SetUpFailure{std::move(failed->line), failed->code};
    if (const std::optional<std::string> why = console::write_new_file(copy_name, kept_in_the_folder(bytes)))
        return SetUpFailure{console::file_message("cannot make", folder.path_of("run/" + std::string(copy_name)), *why),
                            1};
    try {
        directions::write_defaults_if_missing();
    } catch (const console::Stop& stop) {
        return SetUpFailure{console::io_error_message(stop.error), stop.error.code};
    }
    return std::nullopt;
}

std::string quoted(std::string_view line) {
    std::string out = "'";
    text::append_safe(line, out);
    out += '\'';
    return out;
}

// The listing: one row per line of the file, then what the run asked next, if the lines ended first.
std::string listing(const std::vector<std::string>& lines, const Outcome& outcome) {
    const std::size_t width = std::to_string(lines.size()).size();
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        out.append(width - number.size(), ' ');
        out += number + "  " + quoted(lines[i]) + "  ";
        const LineReport& report = outcome.reports[i];
        if (report.used) {
            text::append_safe(report.question, out);
            if (!report.refusals.empty()) {
                out += " -- ";
                text::append_safe(report.refusals, out);
            }
        } else if (!report.refusals.empty()) {
            out += "not read: ";
            text::append_safe(report.refusals, out);
        } else if (outcome.status == 0) {
            out += "not used: the test ended before it";
        } else {
            out += "not read: the run stopped before it";
        }
        out += '\n';
    }
    if (outcome.status != kInputEndedStatus) {
        if (outcome.status != 0 && outcome.status != console::kUsageErrorStatus) {
            std::string why = outcome.ending.lines;
            while (why.ends_with('\n')) why.pop_back();
            for (std::size_t lf = why.find('\n'); lf != std::string::npos; lf = why.find('\n', lf))
                why.replace(lf, 1, "; ");
            out += "The run stops here: " + why + '\n';
        }
        return out;
    }
    std::string next;
    text::append_safe(outcome.ending.question, next);
    if (!outcome.key_from)
        out += "The test is not finished; the next line would answer: " + next + '\n';
    else if (outcome.used == *outcome.key_from)
        out += "The test ends here; the key part (--key) would start with: " + next + '\n';
    else
        out += "The key part is not finished; the next line would answer: " + next + '\n';
    return out;
}

// The text on standard output: 0, or the failure reported and its error number.
int show(std::string_view text) {
    console::Terminal terminal;
    console::OutputBuffer buffer;
    std::optional<console::IoError> failed;
    const auto write = [&] {
        if (!failed)
            failed = console::failure_of_standard_output(terminal.write_output(buffer, console::Waiting::allowed));
        buffer.drop();
    };
    buffer.put(text, write);
    write();
    if (!failed) return 0;
    terminal.write_error(console::io_error_message(*failed) + '\n', console::Waiting::allowed);
    return failed->code;
}

int refuse(std::string_view line, int status) {
    console::Terminal terminal;
    terminal.write_error(std::string(line) + '\n', console::Waiting::allowed);
    return status;
}

}  // namespace

int explain(std::string_view file) {
    constexpr std::size_t kLargestFile = std::size_t{256} * 1024 * 1024;
    const console::WholeFile whole = console::read_whole_file(file, kLargestFile);
    if (!whole.bytes)
        return refuse(console::file_message("cannot open", file, whole.reason), console::kUsageErrorStatus);
    const std::string& bytes = *whole.bytes;
    const std::vector<std::string> lines = answer_lines(bytes);
    const std::string copy_name = last_part(file);
    Outcome outcome;
    {
        console::PrivateFolder folder;
        std::optional<SetUpFailure> failure = set_up(folder, copy_name, bytes);
        if (!failure) outcome = replay(folder, copy_name, lines.size(), failure);
        if (failure) return refuse(failure->line, failure->code);
    }
    if (outcome.status == console::kUsageErrorStatus && !lines.empty()) {
        // Refused before it started: the first line cannot name the test file.
        LineReport& first = outcome.reports.front();
        first.used = true;
        first.question = "the test file's name";
        // The refusal is reported on line 1 (see Watch::take_reports); any other line as it is.
        std::string why = outcome.ending.lines;
        while (why.ends_with('\n')) why.pop_back();
        if (first.refusals.empty()) first.refusals = std::move(why);
    }
    const int shown = show(listing(lines, outcome));
    // A run that stopped on a failure (a file that could not be made) gives its status.
    const bool stopped =
        outcome.status != 0 && outcome.status != kInputEndedStatus && outcome.status != console::kUsageErrorStatus;
    return shown != 0 || !stopped ? shown : outcome.status;
}

}  // namespace control
