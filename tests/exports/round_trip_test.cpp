// Round trips of escaping: arbitrary texts, drawn from the characters and pieces that mean
// something to GIFT, XML, HTML or Moodle, go through each writer and come back through a reader
// the project does not write (gift-pegjs; xmllint) as typed: as platform_text gives them
// (U+FFFD for what neither format holds, one line feed for each line break), GIFT's reader
// folding runs of white space.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "exchange/export.hpp"
#include "exchange/gift.hpp"
#include "exchange/moodle_xml.hpp"
#include "readers.hpp"
#include "support/temp_dir.hpp"

namespace {

using Lines = std::vector<std::string>;

constexpr int kRounds = 12;

// Texts of one to twelve pieces, never holding "|" (the summary lines' separator).
class TextDraw {
public:
    explicit TextDraw(unsigned seed) : random_(seed) {}

    std::string any() {
        static const std::array<std::string_view, 48> kPieces = {"~",
                                                                 "=",
                                                                 "#",
                                                                 "{",
                                                                 "}",
                                                                 ":",
                                                                 "\\",
                                                                 "-",
                                                                 ">",
                                                                 "<",
                                                                 "&",
                                                                 ";",
                                                                 "[",
                                                                 "]",
                                                                 "%",
                                                                 "*",
                                                                 "/",
                                                                 " ",
                                                                 "  ",
                                                                 "\t",
                                                                 "\r",
                                                                 "\n",
                                                                 "\r\n",
                                                                 "'",
                                                                 "\"",
                                                                 "a",
                                                                 "Zq",
                                                                 "0",
                                                                 "58",
                                                                 "\xC3\xBC",
                                                                 "\xE2\x82\xAC",
                                                                 "\xC0",
                                                                 "\xFF",
                                                                 std::string_view("\0", 1),
                                                                 "\x01",
                                                                 "\x7F",
                                                                 "\xEF\xBF\xBF",
                                                                 "&&058;",
                                                                 "&&010",
                                                                 "&&092;",
                                                                 "->",
                                                                 "]]>",
                                                                 "[html]",
                                                                 "<script>",
                                                                 "//",
                                                                 "::",
                                                                 "####",
                                                                 "%50%"};
        std::string text;
        const int pieces = std::uniform_int_distribution<int>(1, 12)(random_);
        for (int i = 0; i < pieces; ++i)
            text += kPieces[std::uniform_int_distribution<std::size_t>(0, kPieces.size() - 1)(random_)];
        return text;
    }

    // One a platform keeps: not blank.
    std::string shown() {
        for (;;)
            if (std::string text = any(); !exchange::is_blank(text)) return text;
    }

    // One GIFT can hold as a matching statement: no "->".
    std::string statement() {
        for (;;)
            if (std::string text = shown(); text.find("->") == std::string::npos) return text;
    }

private:
    std::mt19937 random_;
};

paper::Paper drawn_test(TextDraw& draw) {
    paper::Paper p;
    p.true_false = paper::Section<paper::TrueFalseStatement>{"", {}, 0};
    for (int i = 0; i < 6; ++i) p.true_false->items.push_back({draw.any(), true});
    p.multiple_choice = {{"", {{draw.shown(), {draw.shown(), draw.shown(), draw.shown()}, 1}}, 0}};
    p.matching = {{draw.shown(), {{{draw.statement(), draw.statement()}, {draw.shown(), draw.shown()}, {1, 0}}}, 0}};
    p.short_answer = paper::Section<paper::ShortAnswerQuestion>{"", {}, 0};
    for (int i = 0; i < 4; ++i) p.short_answer->items.push_back({draw.shown(), draw.shown()});
    p.essay = {{"", {{draw.shown(), 0, draw.shown()}}, 0}};
    return p;
}

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") + 1 - first));
}

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at, from.size()) == from) {
            out.append(to);
            at += from.size();
        } else {
            out += text[at++];
        }
    }
    return out;
}

// ---- GIFT ----

// What GIFT's reader gives for a typed text: two or more spaces and tabs in a row as one
// space, none at either end.
std::string folded(std::string_view typed) {
    const std::string text = exchange::platform_text(typed);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto blank = [&text](std::size_t at) {
            return at < text.size() && (text[at] == ' ' || text[at] == '\t');
        };
        if (blank(i) && blank(i + 1)) {
            while (blank(i + 1)) ++i;
            out += ' ';
        } else {
            out += text[i];
        }
    }
    return trimmed(out);
}

// A text as gift-pegjs gives it, an HTML one brought back to the plain text it shows.
std::string read_back(const nlohmann::json& text) {
    if (text.is_null()) return "";
    std::string out = text.at("text");
    if (text.at("format") != "html") return out;
    out = replaced(out, "<br />", "\n");
    out = replaced(out, "&nbsp;", " ");
    for (const auto& [reference, character] : {std::pair<std::string_view, std::string_view>{"&lt;", "<"},
                                               {"&gt;", ">"},
                                               {"&quot;", "\""},
                                               {"&#039;", "'"},
                                               {"&amp;", "&"}})
        out = replaced(out, reference, character);
    return folded(out);
}

bool holds_reader_mark(std::string_view text) {
    for (const std::string_view mark : {"&&058;", "&&035;", "&&061;", "&&123;", "&&125;", "&&126;", "&&010", "&&092;"})
        if (text.find(mark) != std::string_view::npos) return true;
    return false;
}

// Each question as "KIND|text|answers..." with every text read back.
Lines gift_seen(const nlohmann::json& questions) {
    Lines lines;
    for (const auto& q : questions) {
        std::string line = q.at("type").get<std::string>() + "|" + read_back(q.at("stem"));
        for (const auto& choice : q.value("choices", nlohmann::json::array())) {
            std::string text = read_back(choice.at("text"));
            if (q.at("type") == "Short") text = replaced(text, "\\*", "*");
            line.append("|").append(text);
        }
        for (const auto& pair : q.value("matchPairs", nlohmann::json::array()))
            line.append("|")
                .append(read_back(pair.at("subquestion")))
                .append(" -> ")
                .append(trimmed(exports::decode_gift_marks(pair.at("subanswer").get<std::string>())));
        lines.push_back(line);
    }
    return lines;
}

Lines gift_typed(const paper::Paper& p) {
    Lines lines;
    for (const auto& item : p.true_false->items) lines.push_back("TF|" + folded(item.statement));
    const auto& mc = p.multiple_choice->items[0];
    lines.push_back("MC|" + folded(mc.question) + "|" + folded(mc.answers[0]) + "|" + folded(mc.answers[1]) + "|" +
                    folded(mc.answers[2]));
    const auto& section = p.matching->items[0];
    if (!holds_reader_mark(section.answers[0]) && !holds_reader_mark(section.answers[1]))
        lines.push_back("Matching|" + folded(p.matching->directions) + "|" + folded(section.statements[0]) + " -> " +
                        folded(section.answers[1]) + "|" + folded(section.statements[1]) + " -> " +
                        folded(section.answers[0]));
    for (const auto& item : p.short_answer->items) {
        const std::string key = trimmed(*item.key);
        if (key.find("->") != std::string::npos || holds_reader_mark(key))
            lines.push_back("Essay|" + folded(item.question));
        else
            lines.push_back("Short|" + folded(item.question) + "|" + folded(key));
    }
    lines.push_back("Essay|" + folded(p.essay->items[0].question));
    return lines;
}

// ---- Moodle XML ----

std::string exact(std::string_view typed) { return exchange::platform_text(typed); }

std::string key_of(const std::optional<std::string>& key) { return exact(replaced(trimmed(*key), "*", "\\*")); }

Lines xml_typed(const paper::Paper& p) {
    Lines lines;
    for (std::size_t i = 0; i < p.true_false->items.size(); ++i)
        lines.push_back("truefalse|T/F " + std::to_string(i + 1) + "|" + exact(p.true_false->items[i].statement) +
                        "|grade=1|penalty=1|true:100|false:0");
    const auto& mc = p.multiple_choice->items[0];
    lines.push_back("multichoice|MC 1|" + exact(mc.question) +
                    "|grade=1|single=true|shuffle=" + (exchange::keeps_order(mc) ? "0" : "1") + "|" +
                    exact(mc.answers[0]) + ":0|" + exact(mc.answers[1]) + ":100|" + exact(mc.answers[2]) + ":0");
    const auto& section = p.matching->items[0];
    lines.push_back("matching|Matching 1|" + exact(p.matching->directions) + "|grade=2|shuffle=false|" +
                    exact(section.statements[0]) + " -> " + exact(section.answers[1]) + "|" +
                    exact(section.statements[1]) + " -> " + exact(section.answers[0]));
    for (std::size_t i = 0; i < p.short_answer->items.size(); ++i) {
        const auto& item = p.short_answer->items[i];
        lines.push_back("shortanswer|Short answer " + std::to_string(i + 1) + "|" + exact(item.question) + "|grade=1|" +
                        key_of(item.key) + ":100");
    }
    const auto& essay = p.essay->items[0];
    lines.push_back("essay|Essay 1|" + exact(essay.question) + "|grade=1|info=" + exact(trimmed(*essay.key)));
    return lines;
}

// Line by line, so that a failure shows the one text that did not come back.
void expect_same(const Lines& read, const Lines& typed, int round, const std::string& file) {
    ASSERT_EQ(read.size(), typed.size()) << "round " << round << "\n" << file;
    for (std::size_t i = 0; i < read.size(); ++i)
        EXPECT_EQ(read[i], typed[i]) << "round " << round << ", question " << i + 1;
}

TEST(RoundTrip, GiftReaderReadsBackWhatWasTyped) {
    if (const auto missing = exports::gift_reader_missing()) GTEST_SKIP() << *missing;
    for (int round = 0; round < kRounds; ++round) {
        TextDraw draw(static_cast<unsigned>(round));
        const paper::Paper p = drawn_test(draw);
        const exchange::Export gift = exchange::render_gift(p);
        const support::TempDir dir;
        dir.write("test.gift", gift.bytes);
        const exports::GiftJson reading = exports::read_gift_json(dir, "test.gift");
        ASSERT_EQ(reading.error, "") << "round " << round << "\n" << gift.bytes;
        expect_same(gift_seen(reading.questions), gift_typed(p), round, gift.bytes);
    }
}

TEST(RoundTrip, XmlReaderReadsBackWhatWasTyped) {
    if (const auto missing = exports::xml_reader_missing()) GTEST_SKIP() << *missing;
    for (int round = 0; round < kRounds; ++round) {
        TextDraw draw(static_cast<unsigned>(round));
        const paper::Paper p = drawn_test(draw);
        const exchange::Export xml = exchange::render_moodle_xml(p);
        const support::TempDir dir;
        dir.write("test.xml", xml.bytes);
        const exports::Reading reading = exports::read_moodle_xml(dir, "test.xml");
        ASSERT_EQ(reading.error, "") << "round " << round << "\n" << xml.bytes;
        expect_same(reading.questions, xml_typed(p), round, xml.bytes);
    }
}

}  // namespace
