// A test's own exports read back: the fuzz input is cut into texts and small numbers that fill a
// paper of every kind with its key (texts of the bytes a teacher types, never blank), which is
// written as Moodle XML and as GIFT and imported again. Where an export left nothing out, the
// import gives the same items, keys and points, and so the same answers for the dialogue: XML
// whole, GIFT with each item worth 1 point and each essay the default lines.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/bank_answers.hpp"
#include "exchange/bank_paper.hpp"
#include "exchange/bank_reader.hpp"
#include "exchange/gift.hpp"
#include "exchange/moodle_xml.hpp"
#include "harness/check.hpp"

namespace {

using fuzz::require;

// The characters texts are made of: letters, spaces and every character either format escapes
// or a reader could take for its syntax. No underscore: a run of them is a completion's blank.
constexpr std::string_view kAlphabet = "ab Z~=#{}:\\[]%<>&;-/\"'!.\t";

class Bytes {
public:
    explicit Bytes(std::string_view bytes) : rest_(bytes) {}

    unsigned number(unsigned below) {
        if (rest_.empty()) return 0;
        const auto byte = static_cast<unsigned char>(rest_[0]);
        rest_.remove_prefix(1);
        return byte % below;
    }
    // A text of up to 40 characters, never blank: "x" when the input gives none.
    std::string text(std::size_t longest = 40) {
        std::string out;
        const unsigned length = number(static_cast<unsigned>(longest) + 1);
        for (unsigned i = 0; i < length; ++i) out += kAlphabet[number(static_cast<unsigned>(kAlphabet.size()))];
        if (out.find_first_not_of(" \t") == std::string::npos) out += 'x';
        return out;
    }
    // A header's text as a category carries it: no "/" (a category's step), no blank at its ends.
    std::string header_text() {
        std::string out = text();
        for (char& c : out)
            if (c == '/' || c == '\t') c = '-';
        out.erase(0, out.find_first_not_of(' '));
        out.erase(out.find_last_not_of(' ') + 1);
        return out;
    }
    paper::Points points() { return static_cast<paper::Points>(1 + number(9)); }

private:
    std::string_view rest_;
};

template <class Item>
paper::Section<Item> section(Bytes& in) {
    paper::Section<Item> s;
    s.points = in.points();
    return s;
}

paper::Paper made(Bytes& in) {
    paper::Paper p;
    if (in.number(2) == 1) p.header = paper::Header{in.header_text(), in.header_text(), ""};
    p.general_directions.emplace();
    auto tf = section<paper::TrueFalseStatement>(in);
    for (unsigned n = in.number(3); n > 0; --n) tf.items.push_back({in.text(), in.number(2) == 1});
    if (!tf.items.empty()) p.true_false = tf;
    auto mc = section<paper::MultipleChoiceQuestion>(in);
    for (unsigned n = in.number(3); n > 0; --n) {
        paper::MultipleChoiceQuestion q{in.text(), {}, std::nullopt};
        for (unsigned a = 2 + in.number(3); a > 0; --a) q.answers.push_back(in.text());
        q.key = in.number(static_cast<unsigned>(q.answers.size()));
        mc.items.push_back(q);
    }
    if (!mc.items.empty()) p.multiple_choice = mc;
    auto matching = section<paper::MatchingSection>(in);
    matching.directions = "Match them.";  // a matching question's text, as the directions file gives it
    for (unsigned n = in.number(3); n > 0; --n) {
        // Distinct answers, the statements' first in the statements' order: as a reader finds them.
        paper::MatchingSection m;
        const unsigned statements = 2 + in.number(3);
        const unsigned answers = statements + in.number(3);
        for (unsigned s = 0; s < statements; ++s) {
            m.statements.push_back(in.text());
            m.keys.emplace_back(s);
        }
        for (unsigned a = 0; a < answers; ++a) m.answers.push_back(in.text() + " " + std::to_string(a));
        matching.items.push_back(m);
    }
    if (!matching.items.empty()) p.matching = matching;
    auto completion = section<paper::CompletionStatement>(in);
    for (unsigned n = in.number(3); n > 0; --n) completion.items.push_back({in.text(), in.text()});
    if (!completion.items.empty()) p.completion = completion;
    auto short_answer = section<paper::ShortAnswerQuestion>(in);
    for (unsigned n = in.number(3); n > 0; --n) short_answer.items.push_back({in.text(), in.text()});
    if (!short_answer.items.empty()) p.short_answer = short_answer;
    auto essay = section<paper::EssayQuestion>(in);
    for (unsigned n = in.number(3); n > 0; --n)
        essay.items.push_back({in.text(400), static_cast<std::int16_t>(1 + in.number(40)), in.text()});
    if (!essay.items.empty()) p.essay = essay;
    return p;
}

// What GIFT carries of a paper: every item worth 1 point, every essay with the default lines.
paper::Paper as_gift_carries(paper::Paper p) {
    const auto one = [](auto& section) {
        if (section) section->points = 1;
    };
    one(p.true_false);
    one(p.multiple_choice);
    one(p.matching);
    one(p.completion);
    one(p.short_answer);
    one(p.essay);
    if (p.essay)
        for (auto& item : p.essay->items) item.lines = exchange::kDefaultEssayLines;
    return p;
}

void comes_back(const paper::Paper& paper, const exchange::Export& exported, std::string_view format) {
    if (!exported.left_out.empty()) return;
    const exchange::BankRead read = exchange::read_bank(exported.bytes);
    require(!read.error, "a test's own export is read without a fault");
    const exchange::BankTest test = exchange::bank_test(read.bank, true);
    require(test.notes.empty(), "a test's own export loses nothing on import");
    require(exchange::dialogue_answers(test.paper, true) == exchange::dialogue_answers(paper, true),
            format == "xml" ? "the XML export gives the same test back" : "the GIFT export gives the same test back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in(std::string_view(reinterpret_cast<const char*>(data), size));
    const paper::Paper paper = made(in);
    comes_back(paper, exchange::render_moodle_xml(paper), "xml");
    const paper::Paper carried = as_gift_carries(paper);
    comes_back(carried, exchange::render_gift(paper), "gift");
    return 0;
}
