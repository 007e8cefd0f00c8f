#include "harness/test_file_model.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "directions/directions_file.hpp"

namespace fuzz {
namespace {

constexpr std::size_t kLineMost = 254;
const std::string kEnd = "\r\n";

// Answer lines as a pipe gives them: each ends at LF, a CR right before the LF is dropped,
// a line is cut to 254 bytes (no CR dropped then); a last line without LF counts.
std::vector<std::string> answer_lines(std::string_view answers) {
    std::vector<std::string> lines;
    while (!answers.empty()) {
        const std::size_t end = answers.find('\n');
        std::string_view line = answers.substr(0, end);
        if (line.size() > kLineMost)
            line = line.substr(0, kLineMost);
        else if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
        answers.remove_prefix(end == std::string_view::npos ? answers.size() : end + 1);
    }
    return lines;
}

struct InputEnded {};
struct NotModelled {};

class Dialogue {
public:
    Dialogue(std::vector<std::string> lines, const DirectionLines& directions)
        : lines_(std::move(lines)), directions_(directions) {}

    std::string& file() { return file_; }

    void run() {
        if (yes_no()) header();
        if (yes_no()) line(directions_[0]), line("  ");
        if (yes_no()) true_false();
        if (yes_no()) throw NotModelled{};  // multiple choice
        if (yes_no()) throw NotModelled{};  // matching
        if (yes_no()) completion();
        if (yes_no()) short_answer();
        if (yes_no()) essays();
    }

private:
    std::string text() {
        if (next_ == lines_.size()) throw InputEnded{};
        return lines_[next_++];
    }
    // The first character tells; any other line is refused, and the next one answers.
    bool yes_no() {
        for (;;) {
            const std::string answer = text();
            if (answer.empty()) continue;
            if (answer[0] == 'y' || answer[0] == 'Y') return true;
            if (answer[0] == 'n' || answer[0] == 'N') return false;
        }
    }
    // A number line is read word by word (words end at blanks and tabs): a word of digits,
    // with a sign or not, within the 32-bit range is a number, and what follows it is dropped;
    // the number answers when it is from -32768 to 32767, else the next line does. Any other
    // word is refused, and the next word answers. A line of blanks is passed over. Words with a
    // base mark ($, %, &) are not modelled.
    std::int64_t number() {
        for (;;) {
            const std::string answer = text();
            for (std::size_t at = 0; at < answer.size();) {
                const std::size_t start = answer.find_first_not_of(" \t", at);
                if (start == std::string::npos) break;
                const std::size_t end = std::min(answer.find_first_of(" \t", start), answer.size());
                const std::optional<std::int64_t> value =
                    number_in(std::string_view(answer).substr(start, end - start));
                if (value && *value >= -32768 && *value <= 32767) return *value;
                if (value) break;  // a number, out of range: the rest of its line is dropped
                at = end;
            }
        }
    }
    // The word's value when it is a number within the 32-bit range.
    static std::optional<std::int64_t> number_in(std::string_view word) {
        if (word.find_first_of("$%&") != std::string_view::npos) throw NotModelled{};
        const bool negative = word.starts_with('-');
        if (word.starts_with('-') || word.starts_with('+')) word.remove_prefix(1);
        if (word.empty() || word.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
        constexpr std::int64_t kPast = std::int64_t{1} << 40;  // beyond any 32-bit number
        std::int64_t value = 0;
        for (const char digit : word) value = std::min<std::int64_t>(value * 10 + (digit - '0'), kPast);
        if (negative) value = -value;
        if (value < -2147483648LL || value > 2147483647LL) return std::nullopt;
        return value;
    }
    void line(std::string_view text) {
        file_ += text;
        file_ += kEnd;
    }

    void header() {
        const std::string title = text();
        const std::string topic = text();
        const std::string date = text();
        line(title + std::string(68, ' ') + date);
        line(topic);
        line(" ");
        line(" ");
    }
    void true_false() {
        line(directions_[1]);
        line(" ");
        int n = 0;
        do {
            const std::string statement = text();
            line(" _____________ " + std::to_string(++n) + ". " + statement);
            line(" ");
        } while (yes_no());
    }
    void completion() {
        line(" ");
        line(directions_[4]);
        line(" ");
        int n = 0;
        do {
            const std::string statement = text();
            line("  ");
            line(std::to_string(++n) + ". " + statement + " ______________________.");
        } while (yes_no());
    }
    void short_answer() {
        line(" ");
        line(directions_[5]);
        line(" ");
        int n = 0;
        do {
            const std::string question = text();
            line(std::to_string(++n) + ". " + question);
            for (int i = 0; i < 4; ++i) line(" ");
        } while (yes_no());
    }
    void essays() {
        const std::int64_t count = number();
        for (std::int64_t n = 1; n <= count; ++n) {
            const std::string question = text();
            line("");
            if (count > 1) file_ += std::to_string(n) + ". ";
            file_ += directions_[6] + " " + question;
            while (yes_no()) file_ += text();
            line(" ");
            const std::int64_t rules = number();
            for (std::int64_t i = 0; i < rules; ++i) line(std::string(69, '_'));
        }
    }

    std::vector<std::string> lines_;
    std::size_t next_ = 1;  // the first line is the name
    const DirectionLines& directions_;
    std::string file_;
};

// Letters, digits, '_', '-' and '.', beginning with a letter or digit: a name the program
// opens as it stands, in the folder.
bool plain_name(std::string_view name) {
    const auto alnum = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    if (name.empty() || !alnum(name[0]) || name == directions::kFileName) return false;
    for (const char c : name)
        if (!alnum(c) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

}  // namespace

std::optional<ModelledTest> model_test_file(std::string_view answers, const DirectionLines& directions) {
    std::vector<std::string> lines = answer_lines(answers);
    if (lines.empty() || !plain_name(lines[0])) return std::nullopt;
    ModelledTest test;
    test.name = lines[0];
    Dialogue dialogue(std::move(lines), directions);
    try {
        dialogue.run();
    } catch (const InputEnded&) {
        test.ended = true;
    } catch (const NotModelled&) {
        test.whole = false;
    }
    test.file = std::move(dialogue.file());
    return test;
}

DirectionLines direction_lines(std::string_view directions_file) {
    std::vector<std::string_view> lines;
    while (!directions_file.empty()) {
        const std::size_t end = directions_file.find('\n');
        std::string_view line = directions_file.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        directions_file.remove_prefix(end == std::string_view::npos ? directions_file.size() : end + 1);
    }
    DirectionLines last{};
    for (std::size_t k = 0; k < last.size() && k < lines.size(); ++k)
        last[last.size() - 1 - k] = std::string(lines[lines.size() - 1 - k]);
    return last;
}

}  // namespace fuzz
