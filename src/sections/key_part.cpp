// The key part: each kind of section that has items on a screen of its own, its points asked
// once, then each item shown with its number and its right answer asked. An empty line (or one
// of nothing but spaces) leaves an item without a key; the spaces around a key are no part of
// it; an answer that does not fit is refused and asked again.
#include <optional>
#include <string>
#include <string_view>

#include "layouts/labels.hpp"
#include "paper/kinds.hpp"
#include "sections/sections.hpp"

namespace sections {
namespace {

using text::Text;

// The head of a kind's screen and its points question: "How many points is each statement
// worth? (0 for none)".
paper::Points ask_points(Dialogue& dialogue, std::string_view kind, std::string_view item) {
    dialogue.clear_screen();
    dialogue.say("ANSWER KEY: ");
    dialogue.say_line(kind);
    dialogue.say_line("An empty answer leaves an item without a key.");
    dialogue.say_line();
    dialogue.say("How many points is each ");
    dialogue.say(item);
    dialogue.say_line(" worth? (0 for none)");
    return dialogue.ask_number_from(0);
}

// Items are indexed from 0 but shown from 1: index 0 gives "1. " and index 11 gives "12. ".
std::string numbered(std::size_t index) { return std::to_string(index + 1) + ". "; }

// An item's text under an empty line, "3. " before it.
void show_item(Dialogue& dialogue, std::size_t index, std::string_view text) {
    dialogue.say_line();
    dialogue.say_user_line(numbered(index), text);
}

// An answer without the spaces and tabs around it: a key of nothing else is no key, as an
// empty line is.
Text without_spaces_around(const Text& answer) {
    const std::string_view text = answer.view();
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return Text();
    return Text(text.substr(first, text.find_last_not_of(" \t") + 1 - first));
}

// Asks `question` until the answer is empty (nothing) or `read` takes it.
template <class Read>
auto ask_until_read(Dialogue& dialogue, std::string_view question, std::string_view why, std::string_view refused,
                    Read read) -> decltype(read(Text())) {
    for (;;) {
        dialogue.say_line(question);
        const Text answer = dialogue.ask_answer(dialogue::kMarker);
        const Text key_text = without_spaces_around(answer);
        if (key_text.empty()) return std::nullopt;
        if (auto key = read(key_text)) return key;
        dialogue.report_refusal(answer, why);
        dialogue.say_line(refused);
    }
}

std::optional<bool> ask_truth(Dialogue& dialogue) {
    return ask_until_read(dialogue, "Is it true or false? (T or F)", "is not T or F", "That answer is not T or F.",
                          [](const Text& answer) -> std::optional<bool> {
                              // Only the first character decides, in either case, so "T", "t" and
                              // "true" all give true.
                              if (answer[0] == 'T' || answer[0] == 't') return true;
                              if (answer[0] == 'F' || answer[0] == 'f') return false;
                              return std::nullopt;
                          });
}

// Which of `count` answers is right, by its label or number.
template <class Named>
std::optional<std::size_t> ask_answer(Dialogue& dialogue, std::string_view question, std::size_t count, Named named) {
    // `named` gets the count along with the answer so that it can refuse a label past the last
    // answer. What it returns is stored as an index into the answers, so it has to count from 0.
    return ask_until_read(dialogue, question, "is not the label or number of one answer",
                          "That answer does not name one of the answers.",
                          [&](const Text& answer) { return named(answer, count); });
}

std::optional<std::string> ask_text_key(Dialogue& dialogue, std::string_view question) {
    dialogue.say_line(question);
    const Text answer = without_spaces_around(dialogue.ask_text(dialogue::kMarker));
    if (answer.empty()) return std::nullopt;
    return std::string(answer.view());
}

// Asks the key of each kind of section, a kind on a screen of its own.
class KeyAsker {
public:
    explicit KeyAsker(Dialogue& dialogue) : dialogue_(dialogue) {}

    void operator()(paper::Section<paper::TrueFalseStatement>& section) {
        section.points = points_of(section);
        for (std::size_t i = 0; i < section.items.size(); ++i) {
            show_item(dialogue_, i, section.items[i].statement);
            section.items[i].key = ask_truth(dialogue_);
        }
    }

    void operator()(paper::Section<paper::MultipleChoiceQuestion>& section) {
        section.points = points_of(section);
        for (std::size_t i = 0; i < section.items.size(); ++i) {
            paper::MultipleChoiceQuestion& question = section.items[i];
            show_item(dialogue_, i, question.question);
            if (question.answers.empty()) {
                dialogue_.say_line("(no possible answers, so no key)");
                continue;
            }
            for (std::size_t j = 0; j < question.answers.size(); ++j)
                dialogue_.say_user_line(std::string(layouts::choice_label(j + 1)) + ". ", question.answers[j]);
            question.key = ask_answer(dialogue_, "Which answer is right? (its label or number)",
                                      question.answers.size(), layouts::named_choice);
        }
    }

    void operator()(paper::Section<paper::MatchingSection>& matching) {
        matching.points = points_of(matching);
        const bool numbered = paper::numbered(matching);
        for (std::size_t k = 0; k < matching.items.size(); ++k) {
            paper::MatchingSection& section = matching.items[k];
            if (numbered) {
                if (k > 0) dialogue_.clear_screen();
                dialogue_.say_line();
                dialogue_.say_line("Matching section number " + std::to_string(k + 1) + ".");
            }
            dialogue_.say_line();
            dialogue_.say_line("The answers:");
            for (std::size_t j = 0; j < section.answers.size(); ++j)
                dialogue_.say_user_line(std::string(layouts::matching_label(j + 1)) + ". ", section.answers[j]);
            section.keys.resize(section.statements.size());
            for (std::size_t i = 0; i < section.statements.size(); ++i) {
                show_item(dialogue_, i, section.statements[i]);
                section.keys[i] = ask_answer(dialogue_, "Which answer matches it? (its label or number)",
                                             section.answers.size(), layouts::named_match);
            }
        }
    }

    void operator()(paper::Section<paper::CompletionStatement>& section) {
        ask_texts(section, &paper::CompletionStatement::statement, "Which word or phrase completes it?");
    }
    void operator()(paper::Section<paper::ShortAnswerQuestion>& section) {
        ask_texts(section, &paper::ShortAnswerQuestion::question, "What is the right answer?");
    }
    void operator()(paper::Section<paper::EssayQuestion>& section) {
        ask_texts(section, &paper::EssayQuestion::question, "What should a good answer say?");
    }

private:
    template <class Item>
    paper::Points points_of(const paper::Section<Item>&) {
        const paper::Kind<Item>& kind = paper::kind_of<Item>();
        return ask_points(dialogue_, kind.heading, kind.item_noun);
    }

    // A kind whose key is a text. The items are numbered on the screen as in the test file.
    template <class Item>
    void ask_texts(paper::Section<Item>& section, std::string Item::*text, std::string_view question) {
        section.points = points_of(section);
        const bool numbered_items = paper::numbered(section);
        for (std::size_t i = 0; i < section.items.size(); ++i) {
            dialogue_.say_line();
            dialogue_.say_user_line(numbered_items ? numbered(i) : std::string(), section.items[i].*text);
            section.items[i].key = ask_text_key(dialogue_, question);
        }
    }

    Dialogue& dialogue_;
};

}  // namespace

void ask_key(Dialogue& dialogue, paper::Paper& paper) { paper::for_each_section_with_items(paper, KeyAsker(dialogue)); }

}  // namespace sections
