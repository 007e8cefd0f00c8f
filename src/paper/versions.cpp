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

// The answers of one question shuffled among the places that are free to move; the answers
// that keep their place hold their number, and so their label.
MultipleChoiceQuestion with_answers_shuffled(MultipleChoiceQuestion question, Random& random) {
    Order movable;
    for (std::size_t place = 0; place < question.answers.size(); ++place)
        if (!keeps_its_place(question.answers[place])) movable.push_back(place);
    const Order drawn = shuffled_order(movable.size(), random);
    Order order(question.answers.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    for (std::size_t i = 0; i < movable.size(); ++i) order[movable[i]] = movable[drawn[i]];
    question.key = moved_key(question.key, new_places(order));
    question.answers = reordered(question.answers, order);
    return question;
}

// A matching section's statements in a new order, each with its key.
MatchingSection with_statements_shuffled(MatchingSection section, Random& random) {
    const Order order = shuffled_order(section.statements.size(), random);
    section.statements = reordered(section.statements, order);
    if (section.keys.empty()) return section;  // a test without a key
    std::vector<std::optional<std::size_t>> keys;
    keys.reserve(order.size());
    for (const std::size_t old_place : order)
        keys.push_back(old_place < section.keys.size() ? section.keys[old_place] : std::nullopt);
    section.keys = std::move(keys);
    return section;
}

// A matching section's right column in a new order; every key follows its answer.
MatchingSection with_right_column_shuffled(MatchingSection section, Random& random) {
    const Order order = shuffled_order(section.answers.size(), random);
    const Order places = new_places(order);
    for (std::optional<std::size_t>& key : section.keys) key = moved_key(key, places);
    section.answers = reordered(section.answers, order);
    return section;
}

// The items of a section in a new order; an item's own answers are shuffled by its kind below.
template <typename Item>
std::vector<Item> shuffled(const std::vector<Item>& items, Random& random) {
    return reordered(items, shuffled_order(items.size(), random));
}

template <typename Item>
bool same_texts(const std::optional<Section<Item>>& a, const std::optional<Section<Item>>& b) {
    if (!a || !b) return !a && !b;
    return std::equal(a->items.begin(), a->items.end(), b->items.begin(), b->items.end(),
                      [](const Item& x, const Item& y) { return same_texts(x, y); });
}

// Shuffles the sections of a version, a kind at a time in the order a test holds them, each
// drawing from the one stream.
class Shuffler {
public:
    Shuffler(Shuffle what, Random& random)
        : items_(what != Shuffle::answers), answers_(what != Shuffle::items), random_(random) {}

    template <typename Item>
    void operator()(Section<Item>& section) {
        if (items_) section.items = shuffled(section.items, random_);
    }

    void operator()(Section<MultipleChoiceQuestion>& section) {
        auto& questions = section.items;
        if (items_) questions = shuffled(questions, random_);
        if (answers_)
            for (MultipleChoiceQuestion& question : questions)
                question = with_answers_shuffled(std::move(question), random_);
    }

    void operator()(Section<MatchingSection>& matching) {
        for (MatchingSection& section : matching.items) {
            if (items_) section = with_statements_shuffled(std::move(section), random_);
            if (answers_) section = with_right_column_shuffled(std::move(section), random_);
        }
    }

private:
    bool items_;
    bool answers_;
    Random& random_;
};

bool repeats(const Paper& version, const Paper& typed, const std::vector<Paper>& earlier) {
    return same_order(version, typed) ||
           std::any_of(earlier.begin(), earlier.end(), [&](const Paper& other) { return same_order(version, other); });
}

}  // namespace

bool keeps_its_place(std::string_view answer) {
    return starts_with_in_any_case(answer, "all of the above") || starts_with_in_any_case(answer, "none of the above");
}

Paper make_version(const Paper& typed, char letter, Shuffle what, Random& random) {
    Paper version = typed;
    version.version = letter;
    for_each_section(version, Shuffler(what, random));
    return version;
}

std::vector<Paper> make_versions(const Paper& typed, int count, Shuffle what, std::uint64_t seed) {
    Random random(seed);
    // How many orders there are to give out; the typed one is taken.
    const std::uint64_t orders = distinct_orders(typed, what, kOrdersCounted);
    const int draws = orders < kOrdersCounted ? kDrawsPerVersionOfFewOrders : kDrawsPerVersion;
    std::vector<Paper> versions;
    for (int number = 0; number < count; ++number) {
        const char letter = static_cast<char>('A' + number);
        const bool order_left = orders > versions.size() + 1;
        Paper version = make_version(typed, letter, what, random);
        for (int draw = 1; order_left && draw < draws && repeats(version, typed, versions); ++draw)
            version = make_version(typed, letter, what, random);
        version.seed = seed;
        versions.push_back(std::move(version));
    }
    return versions;
}

bool same_order(const Paper& a, const Paper& b) {
    bool same = true;
    for_each_kind([&](const auto& kind) { same = same && same_texts(a.*kind.section, b.*kind.section); });
    return same;
}

}  // namespace paper
