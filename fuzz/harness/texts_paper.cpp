#include "harness/texts_paper.hpp"

#include <cstdint>
#include <optional>

namespace fuzz {

Texts::Texts(std::string_view bytes) {
    std::size_t from = 0;
    for (std::size_t at = 0; at <= bytes.size(); ++at)
        if (at == bytes.size() || bytes[at] == '\0') {
            texts_.emplace_back(bytes.substr(from, at - from));
            from = at + 1;
        }
}

paper::Paper paper_of(Texts& t) {
    paper::Paper p;
    p.header = paper::Header{t.next(), t.next(), t.next()};
    p.general_directions = t.next();
    const auto points = [&] { return static_cast<paper::Points>(t.count(3)); };
    p.true_false = paper::Section<paper::TrueFalseStatement>{t.next(), {}, points()};
    for (std::size_t i = 0, n = 1 + t.count(3); i < n; ++i) p.true_false->items.push_back({t.next(), t.count(2) == 1});
    p.multiple_choice = paper::Section<paper::MultipleChoiceQuestion>{t.next(), {}, points()};
    for (std::size_t i = 0, n = 1 + t.count(2); i < n; ++i) {
        paper::MultipleChoiceQuestion q{t.next(), {}, t.count(12)};
        for (std::size_t a = 0, m = t.count(12); a < m; ++a) q.answers.push_back(t.next());
        p.multiple_choice->items.push_back(q);
    }
    p.matching = paper::Section<paper::MatchingSection>{t.next(), {}, points()};
    for (std::size_t s = 0, n = t.count(2); s < n; ++s) {
        paper::MatchingSection section;
        for (std::size_t i = 0, m = 2 + t.count(14); i < m; ++i) section.statements.push_back(t.next());
        for (std::size_t i = 0, m = 2 + t.count(14); i < m; ++i) section.answers.push_back(t.next());
        for (std::size_t i = 0; i < section.statements.size(); ++i) section.keys.emplace_back(t.count(16));
        p.matching->items.push_back(section);
    }
    p.completion = paper::Section<paper::CompletionStatement>{t.next(), {{t.next(), t.next()}}, points()};
    p.short_answer = paper::Section<paper::ShortAnswerQuestion>{t.next(), {{t.next(), std::nullopt}}, points()};
    p.essay = paper::Section<paper::EssayQuestion>{t.next(), {}, points()};
    for (std::size_t i = 0, n = 1 + t.count(2); i < n; ++i)
        p.essay->items.push_back({t.next(), static_cast<std::int16_t>(t.count(4)), t.next()});
    return p;
}

}  // namespace fuzz
