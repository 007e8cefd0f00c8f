#include "paper/distinct_orders.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "paper/kinds.hpp"
#include "paper/same_texts.hpp"

namespace paper {
namespace {

// Below it every step of a binomial fits in 64 bits.
constexpr std::uint64_t kLargestCap = 60;

std::uint64_t capped_product(std::uint64_t a, std::uint64_t b, std::uint64_t cap) {
    if (a == 0 || b == 0) return 0;
    return a > cap / b ? cap : std::min(a * b, cap);
}

// The ways to choose `chosen` of `all`, for `all` below kLargestCap: each step is exact.
std::uint64_t binomial(std::uint64_t all, std::uint64_t chosen) {
    std::uint64_t ways = 1;
    for (std::uint64_t i = 1; i <= chosen; ++i) ways = ways * (all - chosen + i) / i;
    return ways;
}

// The different orders of `count` things where same(i, j) tells the equal ones: count! over
// the factorial of each group of equal things.
template <typename Same>
std::uint64_t orders_of(std::size_t count, Same same, std::uint64_t cap) {
    bool all_same = true;
    for (std::size_t i = 1; i < count && all_same; ++i) all_same = same(0, i);
    if (all_same) return 1;
    // With two different things among them, `count` things have at least `count` orders.
    if (count >= cap) return cap;
    std::vector<bool> grouped(count, false);
    std::uint64_t orders = 1;
    std::uint64_t placed = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (grouped[i]) continue;
        std::uint64_t group = 0;
        for (std::size_t j = i; j < count; ++j) {
            if (!grouped[j] && same(i, j)) {
                grouped[j] = true;
                ++group;
            }
        }
        placed += group;
        orders = capped_product(orders, binomial(placed, group), cap);
    }
    return orders;
}

std::uint64_t orders_of_texts(const std::vector<std::string>& texts, std::uint64_t cap) {
    return orders_of(
        texts.size(), [&](std::size_t i, std::size_t j) { return texts[i] == texts[j]; }, cap);
}

// The orders a question's answers can take: those that keep their place do not move.
std::uint64_t orders_of_answers(const MultipleChoiceQuestion& question, std::uint64_t cap) {
    std::vector<std::string> movable;
    for (const std::string& answer : question.answers)
        if (!keeps_its_place(answer)) movable.push_back(answer);
    return orders_of_texts(movable, cap);
}

std::uint64_t orders_of_questions(const Section<MultipleChoiceQuestion>& section, bool answers, std::uint64_t cap) {
    const std::vector<MultipleChoiceQuestion>& questions = section.items;
    // A question whose answers can take more than one order is counted as unlike every other.
    std::vector<bool> fixed(questions.size(), true);
    if (answers)
        for (std::size_t i = 0; i < questions.size(); ++i) fixed[i] = orders_of_answers(questions[i], cap) == 1;
    return orders_of(
        questions.size(),
        [&](std::size_t i, std::size_t j) {
            return i == j || (fixed[i] && fixed[j] && questions[i].question == questions[j].question &&
                              questions[i].answers == questions[j].answers);
        },
        cap);
}

// Counts the orders of a test, a kind at a time.
class OrderCounter {
public:
    OrderCounter(Shuffle what, std::uint64_t cap)
        : items_(what != Shuffle::answers), answers_(what != Shuffle::items), cap_(cap) {}

    template <typename Item>
    void operator()(const Section<Item>& section) {
        const std::vector<Item>& items = section.items;
        if (items_)
            times(orders_of(
                items.size(), [&](std::size_t i, std::size_t j) { return same_texts(items[i], items[j]); }, cap_));
    }

    void operator()(const Section<MultipleChoiceQuestion>& section) {
        if (items_) times(orders_of_questions(section, answers_, cap_));
        if (answers_)
            for (const MultipleChoiceQuestion& question : section.items) times(orders_of_answers(question, cap_));
    }

    void operator()(const Section<MatchingSection>& matching) {
        for (const MatchingSection& section : matching.items) {
            if (items_) times(orders_of_texts(section.statements, cap_));
            if (answers_) times(orders_of_texts(section.answers, cap_));
        }
    }

    std::uint64_t orders() const { return orders_; }

private:
    void times(std::uint64_t more) { orders_ = capped_product(orders_, more, cap_); }

    bool items_;
    bool answers_;
    std::uint64_t cap_;
    std::uint64_t orders_ = 1;
};

}  // namespace

std::uint64_t distinct_orders_of(const std::vector<std::uint64_t>& values, std::uint64_t cap) {
    cap = std::clamp<std::uint64_t>(cap, 1, kLargestCap);
    return orders_of(
        values.size(), [&](std::size_t i, std::size_t j) { return values[i] == values[j]; }, cap);
}

std::uint64_t distinct_orders(const Paper& typed, Shuffle what, std::uint64_t cap) {
    OrderCounter counter(what, std::clamp<std::uint64_t>(cap, 1, kLargestCap));
    for_each_section(typed, counter);
    return counter.orders();
}

}  // namespace paper
