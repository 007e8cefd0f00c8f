#include "exchange/bank_paper.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "exchange/html_plain.hpp"
#include "layouts/item_layout.hpp"
#include "text/text.hpp"

namespace exchange {
namespace {

constexpr std::size_t kLongest = text::kTypedMax;  // an answer line holds no more
constexpr std::int64_t kMostItems = 32767;         // the most a count question takes

// The blank that stands for a missing word inside a statement that goes on after it.
constexpr std::string_view kInnerBlank = " ______";

bool is_blank(std::string_view s) { return s.find_first_not_of(" \t") == std::string_view::npos; }

std::string format_number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

// A category's parts: parted at each "/" that is no "//", which stands for a "/" in a name.
std::vector<std::string> category_parts(std::string_view path) {
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '/' && i + 1 < path.size() && path[i + 1] == '/') {
            parts.back() += '/';
            ++i;
        } else if (path[i] == '/') {
            parts.emplace_back();
        } else {
            parts.back() += path[i];
        }
    }
    // Moodle's own steps of a path: its context ("$course$") and the top category.
    std::size_t first = 0;
    while (first < parts.size() && parts[first].size() >= 2 && parts[first].front() == '$' &&
           parts[first].back() == '$')
        ++first;
    if (first < parts.size() && parts[first] == "top") ++first;
    parts.erase(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(first));
    std::erase_if(parts, [](const std::string& part) { return part.empty(); });
    return parts;
}

struct Graded {
    std::string name;
    double points;  // for each item (each statement, for matching)
};

class BankFitter {
public:
    BankFitter(const BankQuestions& bank, bool with_key) : bank_(bank), with_key_(with_key) {}

    BankTest fit() {
        header();
        test_.paper.general_directions.emplace();
        for (const BankQuestion& q : bank_.questions) question(q);
        finish(test_.paper.true_false, true_false_, "true/false");
        finish(test_.paper.multiple_choice, multiple_choice_, "multiple choice");
        finish(test_.paper.matching, matching_, "matching");
        finish(test_.paper.completion, completion_, "completion");
        finish(test_.paper.short_answer, short_answer_, "short answer");
        finish(test_.paper.essay, essay_, "essay");
        return std::move(test_);
    }

private:
    template <class Item>
    struct Kind {
        std::vector<Item> items;
        std::vector<Graded> grades;
    };

    void header() {
        if (!bank_.category) return;
        const std::vector<std::string> parts = category_parts(*bank_.category);
        if (parts.empty()) return;
        paper::Header header;
        const std::string none;
        header.course = fit_text(parts.size() >= 2 ? parts[parts.size() - 2] : parts.back(), "its category", "", none);
        header.topic = parts.size() >= 2 ? fit_text(parts.back(), "its category", "", none) : std::string();
        test_.paper.header = std::move(header);
    }

    // A note, unless it says again what the one before it said (a cut in each of many answers).
    void add_note(BankNote note) {
        const bool again = !test_.notes.empty() && test_.notes.back().question == note.question &&
                           test_.notes.back().kind == note.kind && test_.notes.back().what == note.what;
        if (!again) test_.notes.push_back(std::move(note));
    }
    void note(const BankQuestion& q, std::string_view kind, std::string what) {
        add_note(BankNote{q.name, std::string(kind), std::move(what)});
    }

    // The text cut to what a line holds, and said when it was cut.
    std::string fit_text(std::string_view text, std::string_view what, std::string_view kind, const std::string& name) {
        if (text.size() <= kLongest) return std::string(text);
        add_note(BankNote{name, std::string(kind.empty() ? "category" : kind),
                          std::string(what) + " cut to " + std::to_string(kLongest) + " bytes"});
        return std::string(cut_to(text, kLongest));
    }
    std::string fit(const BankQuestion& q, std::string_view text, std::string_view what, std::string_view kind) {
        return fit_text(text, what, kind, q.name);
    }

    void losses(const BankQuestion& q, std::string_view kind) {
        for (const std::string& loss : q.losses) note(q, kind, loss);
    }

    static std::optional<double> per_item(const BankQuestion& q, std::size_t items) {
        if (!q.grade) return std::nullopt;
        return *q.grade / static_cast<double>(items);
    }
    template <class Item>
    void graded(Kind<Item>& kind, const BankQuestion& q, std::size_t items = 1) {
        kind.grades.push_back(Graded{q.name, per_item(q, items).value_or(1)});
    }

    void question(const BankQuestion& q) {
        switch (q.kind) {
            case BankKind::true_false: return true_false(q);
            case BankKind::multiple_choice: return multiple_choice(q);
            case BankKind::matching: return matching(q);
            case BankKind::short_answer: return short_answer(q);
            case BankKind::essay: return essay(q);
            case BankKind::other: return note(q, q.other_kind, "left out: no such kind here");
        }
    }

    // The text a question with a blank shows before it, and what follows the blank after it.
    std::string statement_with_blank(const BankQuestion& q, std::string_view before, std::string_view after) {
        std::string statement(before);
        if (!is_blank(after) && trimmed_view(after) != ".") statement += std::string(kInnerBlank) + std::string(after);
        return fit(q, statement, "its text", "completion");
    }
    static std::string_view trimmed_view(std::string_view s) {
        const std::size_t first = s.find_first_not_of(" \t");
        if (first == std::string_view::npos) return {};
        return s.substr(first, s.find_last_not_of(" \t") - first + 1);
    }

    void true_false(const BankQuestion& q) {
        if (!q.truth) return note(q, "true/false", "left out: no right answer");
        losses(q, "true/false");
        true_false_.items.push_back({fit(q, q.text, "its text", "true/false"), q.truth});
        graded(true_false_, q);
    }

    void multiple_choice(const BankQuestion& q) {
        const auto right = [](const BankAnswer& a) { return a.percent >= 100; };
        const auto counts = [](const BankAnswer& a) { return a.percent > 0; };
        const auto rights = std::count_if(q.answers.begin(), q.answers.end(), right);
        if (std::count_if(q.answers.begin(), q.answers.end(), counts) > 1)
            return note(q, "multiple answer", "left out: more than one right answer");
        if (rights != 1) return note(q, "multiple choice", "left out: no right answer");
        const auto key =
            static_cast<std::size_t>(std::find_if(q.answers.begin(), q.answers.end(), right) - q.answers.begin());
        if (q.blank) {
            note(q, "multiple choice", "its choices left out, asked as a completion statement");
            return completion(q, q.text, q.after_blank, q.answers[key].text);
        }
        if (static_cast<std::int64_t>(q.answers.size()) > kMostItems)
            return note(q, "multiple choice", "left out: more possible answers than a question takes");
        losses(q, "multiple choice");
        paper::MultipleChoiceQuestion item{fit(q, q.text, "its text", "multiple choice"), {}, key};
        for (const BankAnswer& answer : q.answers)
            item.answers.push_back(fit(q, answer.text, "an answer", "multiple choice"));
        multiple_choice_.items.push_back(std::move(item));
        graded(multiple_choice_, q);
    }

    void matching(const BankQuestion& q) {
        paper::MatchingSection section;
        std::unordered_map<std::string, std::size_t> indexes;  // each answer's place in the column
        const auto answer_index = [&section, &indexes](const std::string& answer) {
            const auto [found, added] = indexes.try_emplace(answer, section.answers.size());
            if (added) section.answers.push_back(answer);
            return found->second;
        };
        for (const BankPair& pair : q.pairs) {
            if (is_blank(pair.answer)) return note(q, "matching", "left out: a statement without its answer");
            const std::string answer = fit(q, pair.answer, "an answer", "matching");
            const std::size_t index = answer_index(answer);
            if (is_blank(pair.statement)) continue;
            section.statements.push_back(fit(q, pair.statement, "a statement", "matching"));
            section.keys.emplace_back(index);
        }
        if (section.statements.size() < 2) return note(q, "matching", "left out: fewer than two statements");
        if (section.answers.size() < 2) return note(q, "matching", "left out: fewer than two answers");
        if (static_cast<std::int64_t>(matching_.items.size()) >= kMostItems)
            return note(q, "matching", "left out: more matching sections than a test takes");
        losses(q, "matching");
        graded(matching_, q, section.statements.size());
        matching_.items.push_back(std::move(section));
    }

    // A short-answer question whose text shows a blank is a completion statement.
    void short_answer(const BankQuestion& q) {
        const auto right =
            std::find_if(q.answers.begin(), q.answers.end(), [](const BankAnswer& a) { return a.percent >= 100; });
        std::optional<std::string> key;
        if (right != q.answers.end()) key = right->text;
        if (q.blank) return completion(q, q.text, q.after_blank, key);
        if (!key && with_key_) note(q, "short answer", "its key left out: no answer worth the whole grade");
        losses(q, "short answer");
        short_answer_.items.push_back({fit(q, q.text, "its text", "short answer"), key_of(q, key, "short answer")});
        graded(short_answer_, q);
    }

    void completion(const BankQuestion& q, std::string_view before, std::string_view after,
                    const std::optional<std::string>& key) {
        losses(q, "completion");
        completion_.items.push_back({statement_with_blank(q, before, after), key_of(q, key, "completion")});
        graded(completion_, q);
    }

    std::optional<std::string> key_of(const BankQuestion& q, const std::optional<std::string>& key,
                                      std::string_view kind) {
        if (!key || key->empty()) return std::nullopt;
        return fit(q, *key, "its key", kind);
    }

    // An essay question whose text ends in the completion blank, and has no key, is the
    // program's own keyless completion statement.
    void essay(const BankQuestion& q) {
        if (q.key.empty() && q.text.ends_with(layouts::kCompletionBlank))
            return completion(q, std::string_view(q.text).substr(0, q.text.size() - layouts::kCompletionBlank.size()),
                              {}, std::nullopt);
        if (static_cast<std::int64_t>(essay_.items.size()) >= kMostItems)
            return note(q, "essay", "left out: more essay questions than a test takes");
        losses(q, "essay");
        int lines = q.lines.value_or(kDefaultEssayLines);
        if (lines < 0 || lines > kMostItems) {
            note(q, "essay", "its " + std::to_string(lines) + " lines taken as " + std::to_string(kDefaultEssayLines));
            lines = kDefaultEssayLines;
        }
        essay_.items.push_back({q.text, static_cast<std::int16_t>(lines), key_of(q, q.key, "essay")});
        graded(essay_, q);
    }

    // The section of a kind, when it has items, with the points most of its items are worth;
    // with the key, each item worth other points is said.
    template <class Item>
    void finish(std::optional<paper::Section<Item>>& section, Kind<Item>& kind, std::string_view name) {
        if (kind.items.empty()) return;
        const auto points_of = [](double points) {
            return static_cast<paper::Points>(std::clamp(std::lround(points), 0L, kMostItems));
        };
        std::map<paper::Points, std::size_t> counts;
        paper::Points most = 0;
        std::size_t most_count = 0;
        for (const Graded& g : kind.grades) {
            const paper::Points points = points_of(g.points);
            if (const std::size_t count = ++counts[points]; count > most_count) {
                most = points;
                most_count = count;
            }
        }
        if (with_key_) {
            for (const Graded& g : kind.grades) {
                if (g.points == static_cast<double>(most)) continue;
                test_.notes.push_back(BankNote{g.name, std::string(name),
                                               "worth " + format_number(g.points) + " points each, given " +
                                                   std::to_string(most) + " like most of its kind"});
            }
        }
        section.emplace(paper::Section<Item>{std::string(), std::move(kind.items), most});
    }

    const BankQuestions& bank_;
    bool with_key_;
    BankTest test_;
    Kind<paper::TrueFalseStatement> true_false_;
    Kind<paper::MultipleChoiceQuestion> multiple_choice_;
    Kind<paper::MatchingSection> matching_;
    Kind<paper::CompletionStatement> completion_;
    Kind<paper::ShortAnswerQuestion> short_answer_;
    Kind<paper::EssayQuestion> essay_;
};

}  // namespace

BankTest bank_test(const BankQuestions& bank, bool with_key) { return BankFitter(bank, with_key).fit(); }

}  // namespace exchange
