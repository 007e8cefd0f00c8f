// Shuffled versions of a test: the program's own random numbers, pinned orders for known seeds,
// the answers that keep their place, and keys that follow their items and answers.
#include "paper/versions.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "layouts/render.hpp"
#include "paper/distinct_orders.hpp"
#include "paper/random.hpp"
#include "support/crlf.hpp"

namespace paper {
namespace {

using Texts = std::vector<std::string>;

// Reference values of xoshiro256** seeded by SplitMix64, computed apart from this code.
TEST(Random, GivesTheReferenceStream) {
    // first holds the opening values of the stream in the order they are drawn.
    struct Case {
        std::uint64_t seed;
        std::vector<std::uint64_t> first;
    };
    // The seeds include both ends of the 64-bit range, 0 and 2^64 - 1.
    const Case cases[] = {
        {0, {0x99ec5f36cb75f2b4U, 0xbf6e1f784956452aU, 0x1a5f849d4933e6e0U}},
        {7, {0xb358faf74ef9765aU, 0x475c3d964f482cd2U}},
        {18446744073709551615U, {0x8f5520d52a7ead08U, 0xc476a018caa1802dU}},
    };
    for (const Case& c : cases) {
        // A new generator for each seed, as every call of next moves the state on.
        Random random(c.seed);
        for (const std::uint64_t want : c.first) EXPECT_EQ(random.next(), want) << "seed " << c.seed;
    }
}

// A bound just over 2^63 throws away nearly half the draws: the kept ones are pinned.
TEST(Random, DrawsBelowABoundByRejection) {
    Random random(1);
    // 2^64 leaves a remainder of 2^63 - 1 when divided by this bound. A bare modulo would give
    // nearly all results twice as often as the rest, so that many draws must be refused to keep
    // the results even.
    const std::uint64_t bound = (std::uint64_t{1} << 63U) + 1;
    for (const std::uint64_t want :
         {3743247123249303748U, 376989097743764713U, 1367008882666915091U, 3637299787140904562U})
        EXPECT_EQ(random.below(bound), want);
    // No number lies below 0, yet the call has to return and not divide by zero. Below 1 the only
    // possible result is 0.
    EXPECT_EQ(random.below(0), 0U);
    EXPECT_EQ(random.below(1), 0U);
}

// Builds a section whose items have no key, for tests that look only at the order of the
// statements.
Section<TrueFalseStatement> true_false(const Texts& statements) {
    Section<TrueFalseStatement> section{"TF directions", {}, 0};
    for (const std::string& statement : statements) section.items.push_back({statement, std::nullopt});
    return section;
}

// Reduces a paper to the order of its statements so that two versions can be compared as plain
// lists. The paper must have a true/false section.
Texts statements_of(const Paper& paper) {
    Texts out;
    for (const TrueFalseStatement& item : paper.true_false->items) out.push_back(item.statement);
    return out;
}

// Orders pinned for a seed: any change to the numbers or the shuffle shows here.
TEST(Versions, PinnedOrdersForASeed) {
    Paper typed;
    typed.true_false = true_false({"1", "2", "3", "4", "5"});
    const std::vector<Paper> tf = make_versions(typed, 3, Shuffle::items, 7);
    const std::vector<Texts> tf_orders{{"2", "4", "1", "3", "5"}, {"3", "1", "4", "2", "5"}, {"2", "1", "3", "5", "4"}};
    ASSERT_EQ(tf.size(), tf_orders.size());
    for (std::size_t i = 0; i < tf.size(); ++i) {
        EXPECT_EQ(statements_of(tf[i]), tf_orders[i]);
        EXPECT_EQ(tf[i].version, static_cast<char>('A' + i));
        EXPECT_EQ(tf[i].seed, 7U);
    }

    Paper choice;
    choice.multiple_choice =
        Section<MultipleChoiceQuestion>{"MC", {{"Q", {"a", "b", "c", "None of the above", "e"}, 4}}, 0};
    const std::vector<Paper> mc = make_versions(choice, 2, Shuffle::answers, 42);
    EXPECT_EQ(mc[0].multiple_choice->items[0].answers, (Texts{"e", "b", "a", "None of the above", "c"}));
    EXPECT_EQ(mc[0].multiple_choice->items[0].key, 0U);
    EXPECT_EQ(mc[1].multiple_choice->items[0].answers, (Texts{"c", "a", "e", "None of the above", "b"}));
    EXPECT_EQ(mc[1].multiple_choice->items[0].key, 2U);

    Paper matching;
    matching.matching = Section<MatchingSection>{"M", {{{"s1", "s2", "s3"}, {"a1", "a2", "a3", "a4"}, {0, 3, 1}}}, 0};
    const std::vector<Paper> m = make_versions(matching, 2, Shuffle::all, 1);
    const MatchingSection& a = m[0].matching->items[0];
    EXPECT_EQ(a.statements, (Texts{"s3", "s1", "s2"}));
    EXPECT_EQ(a.answers, (Texts{"a4", "a2", "a3", "a1"}));
    EXPECT_EQ(a.keys, (std::vector<std::optional<std::size_t>>{1, 3, 0}));
    // Drawn again, since version A printed the statements in that order already.
    const MatchingSection& b = m[1].matching->items[0];
    EXPECT_EQ(b.statements, (Texts{"s3", "s2", "s1"}));
    EXPECT_EQ(b.answers, (Texts{"a3", "a1", "a4", "a2"}));
}

TEST(Versions, AnswersThatKeepTheirPlace) {
    struct Case {
        const char* answer;
        bool kept;
    };
    // The match is on the start of the answer without regard to case, so words after the phrase do
    // no harm. A leading space, a missing last letter or a word before the phrase makes it an
    // ordinary answer.
    const Case cases[] = {
        {"All of the above", true},        {"all of the above.", true},     {"NONE OF THE ABOVE", true},
        {"None of the above apply", true}, {"all of the abov", false},      {" all of the above", false},
        {"Both of the above", false},      {"not all of the above", false}, {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(keeps_its_place(c.answer), c.kept) << '"' << c.answer << '"';

    // Kept answers hold their places in every version, wherever they stand.
    Paper typed;
    // Kept answers stand first and last in one question and in the middle of the other, and both
    // keys point at a kept answer.
    typed.multiple_choice =
        Section<MultipleChoiceQuestion>{"MC",
                                        {{"Q1", {"All of the above", "b", "c", "d", "none of the above"}, 4},
                                         {"Q2", {"x", "ALL OF THE ABOVE", "y"}, 1}},
                                        0};
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        for (const Paper& version : make_versions(typed, 3, Shuffle::all, seed)) {
            for (const MultipleChoiceQuestion& q : version.multiple_choice->items) {
                // Shuffle::all may also reorder the questions, so the typed one is found by its
                // text and not by its place.
                const MultipleChoiceQuestion& original =
                    q.question == "Q1" ? typed.multiple_choice->items[0] : typed.multiple_choice->items[1];
                for (std::size_t place = 0; place < q.answers.size(); ++place)
                    if (keeps_its_place(original.answers[place])) {
                        EXPECT_EQ(q.answers[place], original.answers[place]);
                    }
                // Both typed questions have a key, which is why the keys can be read here without
                // a check.
                EXPECT_EQ(q.answers[*q.key], original.answers[*original.key]);
            }
        }
    }
}

// A test of every kind with keys, matching columns of unequal length among them.
Paper keyed_test() {
    Paper p;
    p.header = Header{"Biology", "Cells", "May"};
    p.general_directions = "General";
    p.true_false =
        Section<TrueFalseStatement>{"TF", {{"t1", true}, {"t2", false}, {"t3", true}, {"t4", std::nullopt}}, 1};
    // Covers a question with a kept answer, one with neither answers nor key, and one with seven
    // answers whose key is the last.
    p.multiple_choice = Section<MultipleChoiceQuestion>{"MC",
                                                        {{"q1", {"a", "b", "c", "d"}, 2},
                                                         {"q2", {"e", "f", "All of the above"}, 0},
                                                         {"q3", {}, std::nullopt},
                                                         {"q4", {"g", "h", "i", "j", "k", "l", "m"}, 6}},
                                                        2};
    // The first section has more answers than statements and one statement without a key. The
    // second has fewer answers than statements, so two statements share each answer and their keys
    // repeat.
    p.matching = Section<MatchingSection>{"M",
                                          {{{"m1", "m2", "m3"}, {"A1", "A2", "A3", "A4", "A5"}, {4, 0, std::nullopt}},
                                           {{"n1", "n2", "n3", "n4"}, {"B1", "B2"}, {1, 1, 0, 0}}},
                                          1};
    p.completion = Section<CompletionStatement>{"C", {{"c1", "w1"}, {"c2", "w2"}, {"c3", std::nullopt}}, 0};
    p.short_answer = Section<ShortAnswerQuestion>{"S", {{"s1", "r1"}, {"s2", "r2"}}, 0};
    // The line counts include 0 and -1, which have to travel with their questions unchanged.
    p.essay = Section<EssayQuestion>{"E", {{"e1", 3, "g1"}, {"e2", 0, std::nullopt}, {"e3", -1, "g3"}}, 5};
    return p;
}

// Finds the typed item a version's item came from by its text (unique in the test above).
template <typename Item, typename Text>
const Item& typed_item(const std::vector<Item>& typed, Text text) {
    // text is a test that says whether an item is the wanted one, so each caller chooses the field
    // to compare.
    const auto found = std::find_if(typed.begin(), typed.end(), [&](const Item& item) { return text(item); });
    EXPECT_NE(found, typed.end());
    return *found;
}

// Turns a key into the answer it names, since the index itself changes with the order. No key
// stays no key, and at throws for a key outside the list, so a broken key cannot pass unseen.
std::optional<std::string> key_text(const std::vector<std::string>& answers, std::optional<std::size_t> key) {
    if (!key) return std::nullopt;
    return answers.at(*key);
}

// Checks one version against the typed paper. Items are matched by text because their places may
// differ, and keys are compared by what they say.
void expect_same_items_and_keys(const Paper& typed, const Paper& version) {
    EXPECT_EQ(version.header->course, typed.header->course);
    EXPECT_EQ(version.general_directions, typed.general_directions);
    for (const TrueFalseStatement& item : version.true_false->items)
        EXPECT_EQ(item.key, typed_item(typed.true_false->items, [&](const auto& t) {
                                return t.statement == item.statement;
                            }).key);
    for (const MultipleChoiceQuestion& item : version.multiple_choice->items) {
        const MultipleChoiceQuestion& from =
            typed_item(typed.multiple_choice->items, [&](const auto& t) { return t.question == item.question; });
        // The answers must be the same texts with none lost or doubled. Only then does comparing
        // the key's text show that it still names the right one.
        EXPECT_TRUE(
            std::is_permutation(item.answers.begin(), item.answers.end(), from.answers.begin(), from.answers.end()));
        EXPECT_EQ(key_text(item.answers, item.key), key_text(from.answers, from.key)) << item.question;
    }
    // Matching sections are compared place by place: the shuffle works inside a section and does
    // not move sections. A failed ASSERT leaves this function only, so the loop that calls it goes
    // on with the next version.
    ASSERT_EQ(version.matching->items.size(), typed.matching->items.size());
    for (std::size_t s = 0; s < typed.matching->items.size(); ++s) {
        const MatchingSection& from = typed.matching->items[s];
        const MatchingSection& to = version.matching->items[s];
        ASSERT_EQ(to.statements.size(), from.statements.size());
        EXPECT_TRUE(
            std::is_permutation(to.answers.begin(), to.answers.end(), from.answers.begin(), from.answers.end()));
        for (std::size_t i = 0; i < to.statements.size(); ++i) {
            // The place of the statement in the typed column gives its typed key. For n3 that is
            // place 2, whose key 0 means "B1", so wherever n3 stands in the version its key must
            // lead to "B1".
            const auto old = std::find(from.statements.begin(), from.statements.end(), to.statements[i]);
            ASSERT_NE(old, from.statements.end());
            EXPECT_EQ(key_text(to.answers, to.keys.at(i)),
                      key_text(from.answers, from.keys.at(static_cast<std::size_t>(old - from.statements.begin()))));
        }
    }
    for (const CompletionStatement& item : version.completion->items)
        EXPECT_EQ(item.key, typed_item(typed.completion->items, [&](const auto& t) {
                                return t.statement == item.statement;
                            }).key);
    for (const EssayQuestion& item : version.essay->items) {
        const EssayQuestion& from =
            typed_item(typed.essay->items, [&](const auto& t) { return t.question == item.question; });
        // The line count belongs to the question, so it has to move along with it, as the key
        // does.
        EXPECT_EQ(item.lines, from.lines);
        EXPECT_EQ(item.key, from.key);
    }
}

TEST(Versions, KeysPointAtTheSameAnswerTexts) {
    const Paper typed = keyed_test();
    // Three kinds of shuffle, 20 seeds and four versions each give 240 papers to check.
    for (const Shuffle what : {Shuffle::items, Shuffle::answers, Shuffle::all})
        for (std::uint64_t seed = 0; seed < 20; ++seed)
            for (const Paper& version : make_versions(typed, 4, what, seed)) expect_same_items_and_keys(typed, version);
}

TEST(Versions, ShuffleOnlyWhatIsAskedFor) {
    const Paper typed = keyed_test();
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        // Copied into a Paper of its own, because the vector that make_versions returns is gone at
        // the end of this statement and a reference into it would dangle.
        const Paper items = make_versions(typed, 1, Shuffle::items, seed)[0];
        // The questions may have moved, so each is found by its text; the answers under it must
        // stand as typed.
        for (const MultipleChoiceQuestion& q : items.multiple_choice->items)
            EXPECT_EQ(q.answers, typed_item(typed.multiple_choice->items, [&](const auto& t) {
                                     return t.question == q.question;
                                 }).answers);
        for (std::size_t s = 0; s < typed.matching->items.size(); ++s)
            EXPECT_EQ(items.matching->items[s].answers, typed.matching->items[s].answers);

        // With only the answers shuffled the items keep their places, so from here on comparing by
        // index is the right check.
        const Paper answers = make_versions(typed, 1, Shuffle::answers, seed)[0];
        for (std::size_t i = 0; i < typed.true_false->items.size(); ++i)
            EXPECT_EQ(answers.true_false->items[i].statement, typed.true_false->items[i].statement);
        for (std::size_t i = 0; i < typed.multiple_choice->items.size(); ++i)
            EXPECT_EQ(answers.multiple_choice->items[i].question, typed.multiple_choice->items[i].question);
        for (std::size_t s = 0; s < typed.matching->items.size(); ++s)
            EXPECT_EQ(answers.matching->items[s].statements, typed.matching->items[s].statements);
        for (std::size_t i = 0; i < typed.essay->items.size(); ++i)
            EXPECT_EQ(answers.essay->items[i].question, typed.essay->items[i].question);
    }
}

// The shuffles draw on the counts only: a key, or none, never changes a version.
TEST(Versions, SameWithOrWithoutAKey) {
    const Paper keyed = keyed_test();
    // A copy that loses its keys below, so the two papers differ in nothing else.
    Paper bare = keyed;
    for (auto& item : bare.true_false->items) item.key.reset();
    for (auto& item : bare.multiple_choice->items) item.key.reset();
    // The list of keys itself becomes empty here, not a list of empty keys, so a shuffle may not
    // count on one entry for each statement.
    for (auto& section : bare.matching->items) section.keys.clear();
    for (auto& item : bare.completion->items) item.key.reset();
    for (std::uint64_t seed : {0U, 7U, 99U}) {
        const std::vector<Paper> a = make_versions(keyed, 5, Shuffle::all, seed);
        const std::vector<Paper> b = make_versions(bare, 5, Shuffle::all, seed);
        for (std::size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(same_order(a[i], b[i])) << "seed " << seed;
    }
}

TEST(Versions, NoneRepeatsAnOrderWhereTheyCanDiffer) {
    struct Case {
        const char* name;
        Texts statements;
        int count;
        int distinct;  // how many versions can differ from the typed order and from each other
    };
    // The typed order is not available to a version, so n different statements leave n! - 1
    // orders. Three leave 5, which is why 8 versions still give only 5, and four leave 23, just
    // enough for 23 versions. Equal statements leave none, as every swap prints the same.
    const Case cases[] = {
        {"many_orders", {"1", "2", "3", "4", "5"}, 26, 26},
        {"as_many_orders_as_versions", {"1", "2", "3"}, 5, 5},
        {"fewer_orders_than_versions", {"1", "2", "3"}, 8, 5},
        {"one_order_left_for_the_last", {"1", "2", "3", "4"}, 23, 23},
        {"two_items", {"1", "2"}, 3, 1},
        {"one_item", {"1"}, 2, 0},
        {"equal_items", {"x", "x", "x"}, 2, 0},
    };
    // Over many seeds, so that a last free order that is hard to hit is found every time.
    for (const Case& c : cases) {
        Paper typed;
        typed.true_false = true_false(c.statements);
        for (std::uint64_t seed = 0; seed < 1000; ++seed) {
            // Starts with the typed order, so a version that repeats it adds nothing; the count
            // below takes this entry off again.
            std::vector<Texts> orders{statements_of(typed)};
            for (const Paper& version : make_versions(typed, c.count, Shuffle::all, seed)) {
                const Texts order = statements_of(version);
                // Repeats are allowed once the orders run out, so only new ones are collected and
                // their number is what counts.
                if (std::find(orders.begin(), orders.end(), order) == orders.end()) orders.push_back(order);
            }
            EXPECT_EQ(static_cast<int>(orders.size()) - 1, c.distinct) << c.name << ", seed " << seed;
        }
    }
}

// Each part of a test that can print in another order does so in every version: a section's
// items, a question's answers, either column of a matching section, not only the whole test.
TEST(Versions, DifferSectionBySection) {
    Paper typed;
    typed.true_false = true_false({"1", "2", "3"});
    typed.multiple_choice =
        Section<MultipleChoiceQuestion>{"MC", {{"Q1", {"a", "b", "c"}, 0}, {"Q2", {"d", "e", "f", "g"}, 1}}, 0};
    typed.matching = Section<MatchingSection>{"M", {{{"s1", "s2", "s3"}, {"a1", "a2", "a3"}, {0, 1, 2}}}, 0};
    typed.completion = Section<CompletionStatement>{"C", {{"c1", {}}, {"c2", {}}, {"c3", {}}}, 0};
    // Every part has 6 orders or more: 6 versions print each part each its own way.
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
        const std::vector<Paper> papers = make_versions(typed, 6, Shuffle::all, seed);
        const auto parts = [](const Paper& paper) {
            std::vector<Texts> out{statements_of(paper),
                                   {},
                                   {},
                                   {},
                                   {},
                                   paper.matching->items[0].statements,
                                   paper.matching->items[0].answers};
            for (const MultipleChoiceQuestion& question : paper.multiple_choice->items) {
                out[1].push_back(question.question);
                out[question.question == "Q1" ? 2 : 3] = question.answers;
            }
            for (const CompletionStatement& item : paper.completion->items) out[4].push_back(item.statement);
            return out;
        };
        for (std::size_t i = 0; i < papers.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                const std::vector<Texts> a = parts(papers[i]);
                const std::vector<Texts> b = parts(papers[j]);
                for (std::size_t part = 0; part < a.size(); ++part) {
                    // Two questions have only two orders between them.
                    if (part == 1) continue;
                    EXPECT_NE(a[part], b[part])
                        << "seed " << seed << ", part " << part << ", versions " << i << " and " << j;
                }
            }
        }
    }
}

// A part drawn anew to differ from the other versions never brings the typed test's order back,
// nor an earlier version's, while the whole test has orders left.
TEST(Versions, VaryingAPartNeverRepeatsTheWholeTest) {
    Paper typed;
    typed.true_false = true_false({"1", "2", "3"});
    typed.completion = Section<CompletionStatement>{"C", {{"a", {}}, {"b", {}}}, 0};
    // 6 orders of the statements times 2 of the completions: up to 11 versions can differ.
    for (int count = 2; count <= 11; ++count) {
        for (std::uint64_t seed = 0; seed < 200; ++seed) {
            const std::vector<Paper> versions = make_versions(typed, count, Shuffle::items, seed);
            for (std::size_t i = 0; i < versions.size(); ++i) {
                EXPECT_FALSE(same_order(versions[i], typed))
                    << count << " versions, seed " << seed << ", version " << i;
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(same_order(versions[i], versions[j])) << count << " versions, seed " << seed;
            }
        }
    }
}

// How many orders are left to give out: equal texts swapped give the same order, kept answers
// do not move, and a question whose answers move is never counted as equal to another.
TEST(DistinctOrders, CountsTheOrdersAVersionCanPrint) {
    const auto tf = [](const Texts& statements) {
        Paper p;
        p.true_false = true_false(statements);
        return p;
    };
    const auto choice = [](std::vector<MultipleChoiceQuestion> questions) {
        Paper p;
        p.multiple_choice = Section<MultipleChoiceQuestion>{"MC", std::move(questions), 0};
        return p;
    };
    // The two statements have 2 orders and the answers a, a, b have 3!/2! = 3, which makes 6
    // together.
    Paper matching;
    matching.matching = Section<MatchingSection>{"M", {{{"s1", "s2"}, {"a", "a", "b"}, {}}}, 0};
    // The same question text with 3 and with 4 lines: the two print differently, so swapping them
    // is a new order.
    Paper essays;
    essays.essay = Section<EssayQuestion>{"E", {{"e", 3, std::nullopt}, {"e", 4, std::nullopt}}, 0};
    // 30! does not fit in 64 bits, so the count has to stop at the cap and not multiply on to the
    // end.
    Texts thirty;
    for (int i = 0; i < 30; ++i) thirty.push_back(std::to_string(i));
    struct Case {
        const char* name;
        Paper paper;
        Shuffle what;
        std::uint64_t orders;
    };
    // Two equal questions count once when only items move. When their answers move too, each has 2
    // orders of answers and the pair has 2 orders of questions, giving 2 * 2 * 2 = 8 with nothing
    // taken off for equality. A kept answer leaves just the other two to swap.
    const Case cases[] = {
        {"distinct_statements", tf({"a", "b", "c"}), Shuffle::all, 6},
        {"two_equal_statements", tf({"a", "a", "b"}), Shuffle::all, 3},
        {"all_equal_statements", tf({"x", "x", "x"}), Shuffle::all, 1},
        {"more_than_the_cap", tf(thirty), Shuffle::all, 27},
        {"statements_with_answers_only", tf({"a", "b", "c"}), Shuffle::answers, 1},
        {"kept_answer", choice({{"q", {"a", "b", "None of the above"}, std::nullopt}}), Shuffle::answers, 2},
        {"one_question_by_items", choice({{"q", {"a", "b"}, std::nullopt}}), Shuffle::items, 1},
        {"equal_questions_by_items", choice({{"q", {"a", "b"}, std::nullopt}, {"q", {"a", "b"}, std::nullopt}}),
         Shuffle::items, 1},
        {"equal_questions_whose_answers_move",
         choice({{"q", {"a", "b"}, std::nullopt}, {"q", {"a", "b"}, std::nullopt}}), Shuffle::all, 8},
        {"matching_columns", matching, Shuffle::all, 6},
        {"essays_of_other_lengths", essays, Shuffle::all, 2},
    };
    // The cap of 27 is enough to tell 26 versions and the typed order apart.
    for (const Case& c : cases) EXPECT_EQ(distinct_orders(c.paper, c.what, 27), c.orders) << c.name;
}

// A version is laid out as its items typed in that order: answers labelled by their new places
// (the kept one too), unequal matching columns as a typed section has them, and a key that
// names each right answer by its new label.
TEST(Versions, AreLaidOutWithTheirAnswersLabelledAnew) {
    Paper typed;
    // The key names Jupiter, second as typed. The version has it third, so the page and the key
    // must both call it C.
    typed.multiple_choice = Section<MultipleChoiceQuestion>{
        "MC dir", {{"Which planet is the largest?", {"Mars", "Jupiter", "Venus", "Earth", "None of the above"}, 1}}, 0};
    // The first section has an answer without a statement beside it, the second a statement
    // without an answer beside it, and Bern has no key.
    typed.matching = Section<MatchingSection>{
        "M dir",
        {{{"Paris", "Rome"}, {"Capital of Spain", "Capital of France", "Capital of Italy"}, {1, 2}},
         {{"Lisbon", "Oslo", "Bern"}, {"Capital of Norway", "Capital of Portugal"}, {1, 0, std::nullopt}}},
        0};
    const Paper version = make_versions(typed, 1, Shuffle::answers, 3)[0];
    // The gap does not depend on the length of the statement, so the answers after "1. Lisbon" and
    // "2. Oslo" start in different columns.
    const std::string gap(36, ' ');
    // Compared line by line, so a failure points at the line that differs. Trailing spaces are
    // part of the expected layout.
    EXPECT_EQ(support::split_crlf(layouts::render_test(version)), (Texts{"Version A",
                                                                         "MC dir",
                                                                         " ",
                                                                         "   ",
                                                                         "1. Which planet is the largest?",
                                                                         " ",
                                                                         "A. Earth   B. Venus   C. Jupiter       ",
                                                                         "D.  Mars   E. None of the above    ",
                                                                         "  ",
                                                                         "Section 1:",
                                                                         "M dir",
                                                                         " ",
                                                                         " ",
                                                                         "1. Paris" + gap + "A. Capital of Italy",
                                                                         "2. Rome" + gap + "B. Capital of Spain",
                                                                         std::string(52, ' ') + "C. Capital of France",
                                                                         "  ",
                                                                         "Section 2:",
                                                                         "M dir",
                                                                         " ",
                                                                         " ",
                                                                         "1. Lisbon" + gap + "A. Capital of Norway",
                                                                         "2. Oslo" + gap + "B. Capital of Portugal",
                                                                         "3. Bern     "}));
    const std::string key = layouts::render_key(version);
    // Each piece only has to occur somewhere in the key, so other lines are free to change. Where
    // a piece spans two lines, the second must follow the first directly.
    for (const char* line : {"ANSWER KEY, Version A\r\n", "Seed: 3\r\n", "1. C. Jupiter\r\n",
                             "1. C. Capital of France\r\n2. A. Capital of Italy\r\n",
                             "1. B. Capital of Portugal\r\n2. A. Capital of Norway\r\n"})
        EXPECT_NE(key.find(line), std::string::npos) << line << "\n" << key;
}

}  // namespace
}  // namespace paper
