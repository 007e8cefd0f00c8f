/*
 * Settles how a run with an answers file begins: refused, fresh with the defaults of AnswersStart,
 * or resumed once its first line passes the same check as a typed name.
 */
#include "control/answers_start.hpp"

#include "console/messages.hpp"
#include "control/file_name.hpp"
#include "dialogue/dialogue.hpp"

namespace control {

AnswersStart start_answers(console::Console& console, const Settings& settings) {
    const std::string_view name = *settings.answers_file;
    if (const std::optional<std::string> reason = console.use_answers_file(name))
        return AnswersStart{console::file_message("cannot open", name, *reason), false};
    const std::optional<text::Text> first = console.keyboard().next_replayed_line();
    // No line to replay is no failure: resuming stays false and the run starts fresh.
    if (!first) return AnswersStart{};
    if (const std::optional<NameRefusal> refusal = refusal_of(*first, settings))
        return AnswersStart{dialogue::refusal_line(console::LineOrigin{name, 1}, *first, refusal->why), true};
    return AnswersStart{std::nullopt, true};
}

}  // namespace control
