#include "paper/versions.hpp"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <optional>
#include <string_view>
#include <utility>

#include "paper/distinct_orders.hpp"
#include "paper/kinds.hpp"
#include "paper/same_texts.hpp"

namespace paper {
namespace {

// A test's orders are counted up to this many. A test with that many has more than half of
// them still free for each version, and a version drawn kDrawsPerVersion times misses them all
// with a chance below 2^-100.
constexpr std::uint64_t kOrdersCounted = 60;
constexpr int kDrawsPerVersion = 100;
// With fewer, as few as one order may be free: drawn that often, a version misses it with a
// chance below 10^-14.
constexpr int kDrawsPerVersionOfFewOrders = 2000;

using Order = std::vector<std::size_t>;

// 0 to count - 1 in a random order: a Fisher-Yates shuffle on the program's own numbers.
Order shuffled_order(std::size_t count, Random& random) {
    Order order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    for (std::size_t last = count; last > 1; --last) std::swap(order[last - 1], order[random.below(last)]);
    return order;
}

// Where each old place went: the inverse of `order`.
Order new_places(const Order& order) {
    Order places(order.size());
    for (std::size_t place = 0; place < order.size(); ++place) places[order[place]] = place;
    return places;
}

// `items` in `order`: the item at place i is the one that stood at order[i].
template <typename Item>
std::vector<Item> reordered(const std::vector<Item>& items, const Order& order) {
    std::vector<Item> out;
    out.reserve(items.size());
    for (const std::size_t old_place : order) out.push_back(items[old_place]);
    return out;
}

std::optional<std::size_t> moved_key(const std::optional<std::size_t>& key, const Order& places) {
    if (!key || *key >= places.size()) return key;
    return places[*key];
}

bool starts_with_in_any_case(std::string_view text, std::string_view start) {
    if (text.size() < start.size()) return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(start.begin(), start.end(), text.begin(),
                      [&](char want, char got) { return want == lower(got); });
}

// Where each printed item, answer or statement of a version stood in the typed test: a version
// before it is built.
struct Orders {
    Order true_false;
    Order questions;
    std::vector<Order> answers;        // by the question's place in the typed test
    std::vector<Order> statements;     // by matching section
    std::vector<Order> right_columns;  // by matching section
    Order completion;
    Order short_answer;
    Order essay;
};

Order unmoved(std::size_t count) {
    Order order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    return order;
}

Order drawn_if(bool shuffle, std::size_t count, Random& random) {
    return shuffle ? shuffled_order(count, random) : unmoved(count);
}

template <typename Item>
std::size_t count_of(const std::optional<Section<Item>>& section) {
    return section ? section->items.size() : 0;
}

// The order a question's answers print in: those that keep their place hold it, the others
// are shuffled among the places they leave.
Order answer_order(const MultipleChoiceQuestion& question, Random& random) {
    Order movable;
    for (std::size_t place = 0; place < question.answers.size(); ++place)
        if (!keeps_its_place(question.answers[place])) movable.push_back(place);
    const Order drawn = shuffled_order(movable.size(), random);
    Order order = unmoved(question.answers.size());
    for (std::size_t i = 0; i < movable.size(); ++i) order[movable[i]] = movable[drawn[i]];
    return order;
}

// One version's orders, drawn from `random` in the order the parts print in (a question's
// answers after the questions' own order), which is what a seed has always given.
Orders draw_orders(const Paper& typed, bool items, bool answers, Random& random) {
    Orders orders;
    orders.true_false = drawn_if(items, count_of(typed.true_false), random);
    if (typed.multiple_choice) {
        const std::vector<MultipleChoiceQuestion>& questions = typed.multiple_choice->items;
        orders.questions = drawn_if(items, questions.size(), random);
        orders.answers.resize(questions.size());
        for (const std::size_t question : orders.questions)
            orders.answers[question] =
                answers ? answer_order(questions[question], random) : unmoved(questions[question].answers.size());
    }
    if (typed.matching) {
        for (const MatchingSection& section : typed.matching->items) {
            orders.statements.push_back(drawn_if(items, section.statements.size(), random));
            orders.right_columns.push_back(drawn_if(answers, section.answers.size(), random));
        }
    }
    orders.completion = drawn_if(items, count_of(typed.completion), random);
    orders.short_answer = drawn_if(items, count_of(typed.short_answer), random);
    orders.essay = drawn_if(items, count_of(typed.essay), random);
    return orders;
}

template <typename Item>
std::optional<Section<Item>> in_order(const std::optional<Section<Item>>& section, const Order& order) {
    if (!section) return std::nullopt;
    return Section<Item>{section->directions, reordered(section->items, order), section->points};
}

MultipleChoiceQuestion with_answers_in(const MultipleChoiceQuestion& typed, const Order& order) {
    return {typed.question, reordered(typed.answers, order), moved_key(typed.key, new_places(order))};
}

// A matching section with its statements and its right column in their orders; each key
// follows its statement and points at the same answer as before.
MatchingSection matching_in(const MatchingSection& typed, const Order& statements, const Order& right_column) {
    MatchingSection section{reordered(typed.statements, statements), reordered(typed.answers, right_column), {}};
    if (typed.keys.empty()) return section;  // a test without a key
    const Order places = new_places(right_column);
    section.keys.reserve(statements.size());
    for (const std::size_t old_place : statements)
        section.keys.push_back(old_place < typed.keys.size() ? moved_key(typed.keys[old_place], places) : std::nullopt);
    return section;
}

Paper build(const Paper& typed, const Orders& orders, char letter, std::uint64_t seed) {
    Paper version;
    version.header = typed.header;
    version.general_directions = typed.general_directions;
    version.true_false = in_order(typed.true_false, orders.true_false);
    if (typed.multiple_choice) {
        const Section<MultipleChoiceQuestion>& questions = *typed.multiple_choice;
        Section<MultipleChoiceQuestion> section{questions.directions, {}, questions.points};
        section.items.reserve(orders.questions.size());
        for (const std::size_t question : orders.questions)
            section.items.push_back(with_answers_in(questions.items[question], orders.answers[question]));
        version.multiple_choice = std::move(section);
    }
    if (typed.matching) {
        Section<MatchingSection> sections{typed.matching->directions, {}, typed.matching->points};
        for (std::size_t s = 0; s < typed.matching->items.size(); ++s)
            sections.items.push_back(
                matching_in(typed.matching->items[s], orders.statements[s], orders.right_columns[s]));
        version.matching = std::move(sections);
    }
    version.completion = in_order(typed.completion, orders.completion);
    version.short_answer = in_order(typed.short_answer, orders.short_answer);
    version.essay = in_order(typed.essay, orders.essay);
    version.version = letter;
    version.seed = seed;
    return version;
}

// A value of some bytes, the same for the same bytes and as good as unique for others
// (64-bit FNV-1a, then SplitMix64's finaliser).
std::uint64_t mixed(std::uint64_t value) {
    value = (value ^ (value >> 30U)) * 0xbf58476d1ce4e5b9U;
    value = (value ^ (value >> 27U)) * 0x94d049bb133111ebU;
    return value ^ (value >> 31U);
}

std::uint64_t value_of(std::string_view text) {
    std::uint64_t value = 0xcbf29ce484222325U;
    for (const char c : text) value = (value ^ static_cast<unsigned char>(c)) * 0x100000001b3U;
    return mixed(value ^ text.size());
}

std::uint64_t followed_by(std::uint64_t value, std::uint64_t next) {
    return mixed(value + 0x9e3779b97f4a7c15U + next + (value << 6U));
}

std::uint64_t value_of(const std::vector<std::string>& texts) {
    std::uint64_t value = texts.size();
    for (const std::string& text : texts) value = followed_by(value, value_of(text));
    return value;
}

// What makes two items print alike, as a value (the texts same_order compares).
std::uint64_t value_of(const TrueFalseStatement& item) { return value_of(item.statement); }
std::uint64_t value_of(const MultipleChoiceQuestion& item) {
    return followed_by(value_of(item.question), value_of(item.answers));
}
std::uint64_t value_of(const CompletionStatement& item) { return value_of(item.statement); }
std::uint64_t value_of(const ShortAnswerQuestion& item) { return value_of(item.question); }
std::uint64_t value_of(const EssayQuestion& item) {
    return followed_by(value_of(item.question), static_cast<std::uint64_t>(item.lines));
}

template <typename Item>
std::vector<std::uint64_t> values_of(const std::vector<Item>& items) {
    std::vector<std::uint64_t> values;
    values.reserve(items.size());
    for (const Item& item : items) values.push_back(value_of(item));
    return values;
}

std::vector<std::uint64_t> values_of(const std::vector<std::string>& texts) {
    std::vector<std::uint64_t> values;
    values.reserve(texts.size());
    for (const std::string& text : texts) values.push_back(value_of(text));
    return values;
}

template <typename Item>
std::vector<std::uint64_t> values_of(const std::optional<Section<Item>>& section) {
    return section ? values_of(section->items) : std::vector<std::uint64_t>{};
}

// A question's answers as they can move: those that keep their place stand for themselves.
std::vector<std::uint64_t> movable_values(const MultipleChoiceQuestion& question) {
    std::vector<std::uint64_t> values;
    for (const std::string& answer : question.answers)
        if (!keeps_its_place(answer)) values.push_back(value_of(answer));
    return values;
}

// One part of a test that prints in an order of its own (a section's items, a question's
// answers, a matching column): the values of its things as typed, how many orders they can
// take, and the orders the versions printed it in so far. (The whole test is kept apart from the
// typed order; a part may print as typed, as long as no other version prints it so.)
class Part {
public:
    Part(std::vector<std::uint64_t> values, std::uint64_t orders) : values_(std::move(values)), orders_(orders) {}
    explicit Part(const std::vector<std::uint64_t>& values)
        : Part(values, distinct_orders_of(values, kOrdersCounted)) {}

    std::uint64_t value_in(const Order& order) const {
        std::uint64_t value = order.size();
        for (const std::size_t place : order) value = followed_by(value, values_[place]);
        return value;
    }
    // True when `order` prints as one printed before while an order is still free.
    bool repeats(const Order& order) const { return printed_.size() < orders_ && was_printed(value_in(order)); }
    void print(const Order& order) {
        const std::uint64_t value = value_in(order);
        if (!was_printed(value)) printed_.push_back(value);
    }

private:
    bool was_printed(std::uint64_t value) const {
        return std::find(printed_.begin(), printed_.end(), value) != printed_.end();
    }

    std::vector<std::uint64_t> values_;
    std::uint64_t orders_;
    std::vector<std::uint64_t> printed_;
};

template <typename Item>
bool same_texts(const std::optional<Section<Item>>& a, const std::optional<Section<Item>>& b) {
    if (!a || !b) return !a && !b;
    return std::equal(a->items.begin(), a->items.end(), b->items.begin(), b->items.end(),
                      [](const Item& x, const Item& y) { return same_texts(x, y); });
}

}  // namespace

bool keeps_its_place(std::string_view answer) {
    return starts_with_in_any_case(answer, "all of the above") || starts_with_in_any_case(answer, "none of the above");
}

struct VersionDrawer::State {
    State(const Paper& typed_test, Shuffle what, std::uint64_t seed_value)
        : typed(typed_test),
          items(what != Shuffle::answers),
          answers(what != Shuffle::items),
          seed(seed_value),
          random(seed_value),
          orders(distinct_orders(typed_test, what, kOrdersCounted)),
          draws(orders < kOrdersCounted ? kDrawsPerVersionOfFewOrders : kDrawsPerVersion),
          true_false(values_of(typed_test.true_false)),
          questions(values_of(typed_test.multiple_choice)),
          completion(values_of(typed_test.completion)),
          short_answer(values_of(typed_test.short_answer)),
          essay(values_of(typed_test.essay)) {
        if (typed.multiple_choice) {
            for (const MultipleChoiceQuestion& question : typed.multiple_choice->items) {
                const std::vector<std::uint64_t> movable = movable_values(question);
                answer_orders.emplace_back(values_of(question.answers), distinct_orders_of(movable, kOrdersCounted));
            }
        }
        if (typed.matching) {
            for (const MatchingSection& section : typed.matching->items) {
                statements.emplace_back(values_of(section.statements));
                right_columns.emplace_back(values_of(section.answers));
            }
        }
        printed.push_back(value_in(unmoved_orders()));
    }

    Orders unmoved_orders() const {
        Orders unmoved_test;
        unmoved_test.true_false = unmoved(count_of(typed.true_false));
        if (typed.multiple_choice) {
            unmoved_test.questions = unmoved(typed.multiple_choice->items.size());
            for (const MultipleChoiceQuestion& question : typed.multiple_choice->items)
                unmoved_test.answers.push_back(unmoved(question.answers.size()));
        }
        if (typed.matching) {
            for (const MatchingSection& section : typed.matching->items) {
                unmoved_test.statements.push_back(unmoved(section.statements.size()));
                unmoved_test.right_columns.push_back(unmoved(section.answers.size()));
            }
        }
        unmoved_test.completion = unmoved(count_of(typed.completion));
        unmoved_test.short_answer = unmoved(count_of(typed.short_answer));
        unmoved_test.essay = unmoved(count_of(typed.essay));
        return unmoved_test;
    }

    // The whole version as a value: every part in the order it prints, each question with
    // its answers as they print.
    std::uint64_t value_in(const Orders& version) const {
        std::uint64_t value = true_false.value_in(version.true_false);
        for (const std::size_t question : version.questions) {
            value = followed_by(value, questions.value_in({question}));
            value = followed_by(value, answer_orders[question].value_in(version.answers[question]));
        }
        for (std::size_t s = 0; s < statements.size(); ++s) {
            value = followed_by(value, statements[s].value_in(version.statements[s]));
            value = followed_by(value, right_columns[s].value_in(version.right_columns[s]));
        }
        value = followed_by(value, completion.value_in(version.completion));
        value = followed_by(value, short_answer.value_in(version.short_answer));
        return followed_by(value, essay.value_in(version.essay));
    }

    bool repeats(const Orders& version) const {
        return std::find(printed.begin(), printed.end(), value_in(version)) != printed.end();
    }

    // Each part that the shuffle moves, drawn anew while it repeats an earlier version's.
    void vary_parts(Orders& version) {
        // A part drawn anew must not make the whole version repeat the typed test's order or an
        // earlier version's, where another is left.
        const bool order_left = orders > static_cast<std::uint64_t>(drawn) + 1;
        const auto vary = [&](const Part& part, Order& order, auto draw) {
            if (!part.repeats(order)) return;
            const Order drawn_first = order;
            // Drawn so often that a last free order among 60 is missed with a chance below 10^-14.
            for (int draw_count = 0; draw_count < kDrawsPerVersionOfFewOrders; ++draw_count) {
                order = draw();
                if (!part.repeats(order) && !(order_left && repeats(version))) return;
            }
            // No other order of the part keeps the whole version apart: the whole comes first.
            order = drawn_first;
        };
        const auto shuffle = [&](const Order& order) { return [&] { return shuffled_order(order.size(), random); }; };
        if (items) {
            vary(true_false, version.true_false, shuffle(version.true_false));
            vary(questions, version.questions, shuffle(version.questions));
            for (std::size_t s = 0; s < statements.size(); ++s)
                vary(statements[s], version.statements[s], shuffle(version.statements[s]));
            vary(completion, version.completion, shuffle(version.completion));
            vary(short_answer, version.short_answer, shuffle(version.short_answer));
            vary(essay, version.essay, shuffle(version.essay));
        }
        if (answers) {
            for (std::size_t q = 0; q < answer_orders.size(); ++q)
                vary(answer_orders[q], version.answers[q],
                     [&] { return answer_order(typed.multiple_choice->items[q], random); });
            for (std::size_t s = 0; s < right_columns.size(); ++s)
                vary(right_columns[s], version.right_columns[s], shuffle(version.right_columns[s]));
        }
    }

    void print(const Orders& version) {
        true_false.print(version.true_false);
        questions.print(version.questions);
        for (std::size_t q = 0; q < answer_orders.size(); ++q) answer_orders[q].print(version.answers[q]);
        for (std::size_t s = 0; s < statements.size(); ++s) {
            statements[s].print(version.statements[s]);
            right_columns[s].print(version.right_columns[s]);
        }
        completion.print(version.completion);
        short_answer.print(version.short_answer);
        essay.print(version.essay);
        printed.push_back(value_in(version));
    }

    const Paper& typed;
    const bool items;
    const bool answers;
    const std::uint64_t seed;
    Random random;
    // How many orders there are to give out; the typed one is taken.
    const std::uint64_t orders;
    const int draws;
    int drawn = 0;
    // The whole test as each version printed it, the typed test first.
    std::vector<std::uint64_t> printed;
    Part true_false;
    Part questions;
    std::vector<Part> answer_orders;
    std::vector<Part> statements;
    std::vector<Part> right_columns;
    Part completion;
    Part short_answer;
    Part essay;
};

VersionDrawer::VersionDrawer(const Paper& typed, Shuffle what, std::uint64_t seed)
    : state_(std::make_unique<State>(typed, what, seed)) {}

VersionDrawer::~VersionDrawer() = default;

Paper VersionDrawer::next() {
    State& state = *state_;
    const char letter = static_cast<char>('A' + state.drawn);
    const bool order_left = state.orders > static_cast<std::uint64_t>(state.drawn) + 1;
    Orders version = draw_orders(state.typed, state.items, state.answers, state.random);
    for (int draw = 1; order_left && draw < state.draws && state.repeats(version); ++draw)
        version = draw_orders(state.typed, state.items, state.answers, state.random);
    state.vary_parts(version);
    state.print(version);
    ++state.drawn;
    return build(state.typed, version, letter, state.seed);
}

std::vector<Paper> make_versions(const Paper& typed, int count, Shuffle what, std::uint64_t seed) {
    VersionDrawer drawer(typed, what, seed);
    std::vector<Paper> versions;
    if (count > 0) versions.reserve(static_cast<std::size_t>(count));
    for (int number = 0; number < count; ++number) versions.push_back(drawer.next());
    return versions;
}

bool same_order(const Paper& a, const Paper& b) {
    bool same = true;
    for_each_kind([&](const auto& kind) { same = same && same_texts(a.*kind.section, b.*kind.section); });
    return same;
}

}  // namespace paper
