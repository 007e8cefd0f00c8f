// The test as data: the fuzz input chooses a test (which sections, how many items of each, what
// they say), written out as a stream of answers that are all accepted. The section offers run
// in-process on it, and the paper the writers filled must render to the very test file they
// wrote; its key file must render too.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "harness/check.hpp"
#include "harness/choices.hpp"
#include "layouts/render.hpp"
#include "support/in_process.hpp"
#include "support/temp_dir.hpp"

namespace {

using fuzz::require;

using fuzz::Choices;

// A typed text: any bytes but the line end, at most 254 of them, without a CR at its end (which
// a piped line drops before its LF).
std::string typed_text(Choices& choices) {
    const unsigned length = choices.byte();
    std::string text;
    for (unsigned i = 0; i < length && text.size() < 254 && !choices.used_up(); ++i) {
        const char c = static_cast<char>(choices.byte());
        text += c == '\n' ? ' ' : c;
    }
    if (!text.empty() && text.back() == '\r') text.back() = '.';
    return text;
}

// The answers, one a line, for a test the choices make.
class Answers {
public:
    explicit Answers(Choices& choices) : choices_(choices) {}

    std::string all() {
        if (offer()) {
            for (int i = 0; i < 3; ++i) line(typed_text(choices_));
        }
        offer();  // the general directions ask nothing
        if (offer()) items([&] { line(typed_text(choices_)); });
        if (offer()) items([&] { choice_question(); });
        if (offer()) matching();
        if (offer()) items([&] { line(typed_text(choices_)); });
        if (offer()) items([&] { line(typed_text(choices_)); });
        if (offer()) essay();
        return std::move(lines_);
    }

private:
    void line(std::string_view text) {
        lines_ += text;
        lines_ += '\n';
    }
    // Yes or no, in one of the spellings that count.
    void yes_no(bool yes) {
        static constexpr std::string_view kYes[] = {"y", "Y", "yes"};
        static constexpr std::string_view kNo[] = {"n", "N", "No"};
        line((yes ? kYes : kNo)[choices_.byte() % 3]);
    }
    void number(int n) { line(std::to_string(n)); }
    bool offer() {
        const bool yes = choices_.yes();
        yes_no(yes);
        return yes;
    }
    // One item or more, each followed by whether another follows.
    template <class Item>
    void items(Item item) {
        const int count = choices_.from(1, 6);
        for (int i = 1; i <= count; ++i) {
            item();
            yes_no(i < count);
        }
    }
    void choice_question() {
        line(typed_text(choices_));
        const int count = choices_.from(-2, 12);
        number(count);
        for (int i = 0; i < count; ++i) line(typed_text(choices_));
    }
    void matching() {
        const int sections = choices_.from(-1, 3);
        number(sections);
        for (int k = 0; k < sections; ++k) {
            const int statements = choices_.from(2, 9);
            const int answers = choices_.from(2, 9);
            line(typed_text(choices_));
            line(typed_text(choices_));
            int s = 1;
            int a = 1;
            bool more_statements = true;
            bool more_answers = true;
            while (more_statements || more_answers) {
                const bool statement_read = more_statements;
                const bool answer_read = more_answers;
                if (statement_read) {
                    line(typed_text(choices_));
                    ++s;
                }
                if (answer_read) {
                    line(typed_text(choices_));
                    ++a;
                }
                if (statement_read) {
                    more_statements = s < statements;
                    yes_no(more_statements);
                }
                if (answer_read) {
                    more_answers = a < answers;
                    yes_no(more_answers);
                }
            }
        }
    }
    void essay() {
        const int count = choices_.from(-1, 4);
        number(count);
        for (int i = 0; i < count; ++i) {
            line(typed_text(choices_));
            for (int additions = choices_.from(0, 3); additions > 0; --additions) {
                yes_no(true);
                line(typed_text(choices_));
            }
            yes_no(false);
            number(choices_.from(-2, 5));
        }
    }

    Choices& choices_;
    std::string lines_;
};

}  // namespace

// NOLINTNEXTLINE(readability-identifier-naming): the name libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const support::TempDir kFolder(support::TempDir::Place::memory);
    Choices choices(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string answers = Answers(choices).all();
    const support::CollectedTest collected = support::collect_test(kFolder.path(), answers);
    require(!collected.input_ended && collected.errors.empty(), "an answer of the stream was not taken as meant");
    require(layouts::render_test(collected.paper) == collected.test_file,
            "the paper does not render to the test file the writers wrote");
    require(!layouts::render_key(collected.paper).empty(), "the key file is empty");
    return 0;
}
