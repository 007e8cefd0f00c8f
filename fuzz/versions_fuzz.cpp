// Shuffled versions: the fuzz input chooses a test as data (texts from a few letters, so that
// equal items and answers and the kept "all of the above" come often), its keys, how many
// versions, what they shuffle and the seed. Every version must hold the typed test's items
// with the same keys, keep the answers that keep their place, shuffle nothing it was not asked
// to, come out the same when made again, and differ from the others where orders are left.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "harness/check.hpp"
#include "harness/choices.hpp"
#include "harness/same_items.hpp"
#include "layouts/render.hpp"
#include "paper/distinct_orders.hpp"
#include "paper/versions.hpp"

namespace {

using fuzz::require;
using Key = std::optional<std::size_t>;

using fuzz::Choices;

// A short text of a few letters, or an answer that keeps its place.
std::string text(Choices& c) {
    const unsigned b = c.byte();
    if (b >= 240) return b % 2 == 0 ? "All of the above" : "none of the above.";
    return std::string(1 + b % 2, static_cast<char>('a' + b % 3));
}
// A key among `count` answers, or none.
Key key(Choices& c, std::size_t count) {
    const std::size_t b = c.byte();
    return b % 5 == 0 || count == 0 ? std::nullopt : Key(b % count);
}

// Builds an optional section with the items that make() draws. The make lambdas capture the same
// Choices by reference, so items consume the input in the order they are made.
template <typename Item, typename Make>
std::optional<paper::Section<Item>> section(Choices& choices, Make make) {
    // A used-up input draws 0 here, so the sections still to come are left out.
    if (choices.byte() % 3 == 0) return std::nullopt;
    paper::Section<Item> section{"directions", {}, 0};
    // Draws 0 to 5 items, so a section can be present and yet empty.
    for (std::size_t count = choices.below(6); count > 0; --count) section.items.push_back(make());
    return section;
}

paper::Paper typed_test(Choices& c) {
    paper::Paper p;
    p.true_false = section<paper::TrueFalseStatement>(c, [&] {
        return paper::TrueFalseStatement{text(c), c.byte() % 3 == 0 ? std::nullopt : std::optional<bool>(c.byte() % 2)};
    });
    p.multiple_choice = section<paper::MultipleChoiceQuestion>(c, [&] {
        paper::MultipleChoiceQuestion q{text(c), {}, std::nullopt};
        for (std::size_t n = c.below(7); n > 0; --n) q.answers.push_back(text(c));
        q.key = key(c, q.answers.size());
        return q;
    });
    p.matching = section<paper::MatchingSection>(c, [&] {
        paper::MatchingSection m;
        for (std::size_t n = 2 + c.below(4); n > 0; --n) m.statements.push_back(text(c));
        for (std::size_t n = 2 + c.below(4); n > 0; --n) m.answers.push_back(text(c));
        if (c.byte() % 2 == 0)
            for (std::size_t i = 0; i < m.statements.size(); ++i) m.keys.push_back(key(c, m.answers.size()));
        return m;
    });
    p.completion = section<paper::CompletionStatement>(c, [&] { return paper::CompletionStatement{text(c), text(c)}; });
    p.short_answer = section<paper::ShortAnswerQuestion>(c, [&] { return paper::ShortAnswerQuestion{text(c), {}}; });
    p.essay = section<paper::EssayQuestion>(c, [&] {
        return paper::EssayQuestion{text(c), static_cast<std::int16_t>(c.below(3)), text(c)};
    });
    return p;
}

// With the items only shuffled, every question keeps its answers as typed; with the answers
// only, every section keeps its items in the typed order.
void check_only_what_was_asked(const paper::Paper& typed, const paper::Paper& version, paper::Shuffle what) {
    if (what == paper::Shuffle::items) {
        if (typed.matching)
            for (std::size_t s = 0; s < typed.matching->items.size(); ++s)
                require(version.matching->items[s].answers == typed.matching->items[s].answers,
                        "a matching section's answers moved with --shuffle=items");
        // The questions themselves may have moved, so each one is searched for among the typed
        // ones instead of compared by index. Question and answers must match in the same typed
        // item, as equal question texts are common here.
        if (typed.multiple_choice)
            for (const paper::MultipleChoiceQuestion& q : version.multiple_choice->items)
                require(std::any_of(typed.multiple_choice->items.begin(), typed.multiple_choice->items.end(),
                                    [&](const paper::MultipleChoiceQuestion& t) {
                                        return t.question == q.question && t.answers == q.answers;
                                    }),
                        "a question's answers moved with --shuffle=items");
    }
    // Here position is what counts, so items are compared index by index. True/false statements
    // have no answers to move and must stay put.
    if (what == paper::Shuffle::answers) {
        if (typed.true_false)
            for (std::size_t i = 0; i < typed.true_false->items.size(); ++i)
                require(version.true_false->items[i].statement == typed.true_false->items[i].statement,
                        "a statement moved with --shuffle=answers");
        if (typed.multiple_choice)
            for (std::size_t i = 0; i < typed.multiple_choice->items.size(); ++i)
                require(version.multiple_choice->items[i].question == typed.multiple_choice->items[i].question,
                        "a question moved with --shuffle=answers");
        if (typed.matching)
            for (std::size_t s = 0; s < typed.matching->items.size(); ++s)
                require(version.matching->items[s].statements == typed.matching->items[s].statements,
                        "a matching statement moved with --shuffle=answers");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Choices choices(std::string_view(reinterpret_cast<const char*>(data), size));
    const int count = 2 + static_cast<int>(choices.below(25));
    const auto what = static_cast<paper::Shuffle>(choices.below(3));
    const std::uint64_t seed = choices.seed();
    const paper::Paper typed = typed_test(choices);

    const std::vector<paper::Paper> versions = paper::make_versions(typed, count, what, seed);
    const std::vector<paper::Paper> again = paper::make_versions(typed, count, what, seed);
    require(versions.size() == static_cast<std::size_t>(count), "not as many versions as asked for");
    for (std::size_t i = 0; i < versions.size(); ++i) {
        const paper::Paper& version = versions[i];
        require(version.version == static_cast<char>('A' + i) && version.seed == seed, "a version's letter or seed");
        require(paper::same_order(version, again[i]) && layouts::render_key(version) == layouts::render_key(again[i]),
                "a seed made other versions the second time");
        fuzz::check_same_items(typed, version);
        check_only_what_was_asked(typed, version, what);
        require(layouts::render_test(version).starts_with(std::string("Version ") + *version.version + "\r\n"),
                "a version's first line");
    }
    // Where the count of orders is exact (no question whose own answers move), every version
    // takes an order of its own while one is left.
    const bool exact = what == paper::Shuffle::items || !typed.multiple_choice;
    const std::uint64_t orders = paper::distinct_orders(typed, what, 60);
    if (exact) {
        const std::size_t differing = std::min<std::uint64_t>(orders - 1, versions.size());
        for (std::size_t i = 0; i < differing; ++i) {
            require(!paper::same_order(versions[i], typed), "a version repeats the typed order");
            for (std::size_t j = 0; j < i; ++j)
                require(!paper::same_order(versions[i], versions[j]), "a version repeats another's order");
        }
    }
    return 0;
}
