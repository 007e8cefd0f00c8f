#include "control/answers_start.hpp"

#include "control/file_name.hpp"
#include "dialogue/dialogue.hpp"
#include "text/safe_text.hpp"

namespace control {

AnswersStart start_answers(console::Console& console, std::string_view name) {
    if (const std::optional<std::string> reason = console.use_answers_file(name))
        return AnswersStart{"zuftest: cannot open '" + text::safe_text(name) + "': " + *reason, false};
    const std::optional<text::Text> first = console.keyboard().next_replayed_line();
    if (!first) return AnswersStart{};
    if (const std::optional<NameRefusal> refusal = refusal_of(*first, name))
        return AnswersStart{dialogue::refusal_line(console::LineOrigin{name, 1}, *first, refusal->why), true};
    return AnswersStart{std::nullopt, true};
}

}  // namespace control
